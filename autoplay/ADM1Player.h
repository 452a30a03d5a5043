#pragma once

#include "autoplay/Hold.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"

namespace autoplay {

// Plays ADM1 as a person would: strokes down over the strips, wipes the cloth over every spot in its reach,
// strokes right to spread, holds to melt and strokes down to pour. It reads the level manager's stage flags and
// where things are through the main camera, and acts only through the finger.
class ADM1Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

    // A stroke: this many pixels (of a screen 1920 high) at this many a frame, then the finger lifts.
    static constexpr float StrokeLength = 960;
    static constexpr float StrokeSpeed = 24;
    // The cloth's handle follows the finger at most this fast.
    static constexpr float WipePixels = 30;

private:
    enum class Gesture { None, ScrapeDown, Wipe, SpreadRight, Hold, PourDown };

    Gesture Wanted() const;
    void Begin(Gesture gesture);
    bool BeginWipe();

    Gesture gesture_ = Gesture::None;
    PressAgain again_;
    Strokes strokes_;
    Hold hold_;
    Wipe wipe_;
    bool wiping_ = false;
};

} // namespace autoplay
