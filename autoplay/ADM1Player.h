#pragma once

#include <vector>

#include "autoplay/LevelPlayer.h"
#include "platform/physics/Collider.h"

namespace autoplay {

// Plays ADM1 as a person would: strokes down over the strips, drags the cloth over every spot, strokes right
// to spread, holds over the candle and strokes down to pour. It reads the level manager's stage flags and where
// things are through the main camera, and acts only through the finger.
class ADM1Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

    // A stroke: this many frames of this many pixels (at a screen 1920 high), then the finger lifts.
    static constexpr int StrokeFrames = 40;
    static constexpr float StrokePixels = 24;
    // The cloth's handle follows the finger at most this fast.
    static constexpr float WipePixels = 30;

private:
    enum class Gesture { None, ScrapeDown, Wipe, SpreadRight, Hold, PourDown };

    Gesture Wanted() const;
    void Stroke(platform::ScriptedInput& input, platform::Vector2 from, platform::Vector2 step);
    void Wipe(platform::ScriptedInput& input);

    Gesture gesture_ = Gesture::None;
    int rest_ = 0;
    int strokeFrame_ = 0;
    platform::Vector2 finger_{0, 0};
    std::vector<platform::Ref<platform::Collider>> spots_;
    platform::Ref<platform::Collider> target_;
    int targetFrames_ = 0;
};

} // namespace autoplay
