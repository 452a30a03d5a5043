#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/Wipe.h"

namespace autoplay {

// Plays ADM5 as a person would: once the brush is armed, wipes it over the dirt pieces left, nearest first.
class ADM5Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

    // The brush follows the finger at most this fast (pixels of a screen 1920 high a frame).
    static constexpr float BrushPixels = 30;

private:
    bool Begin();

    Wipe wipe_;
    bool brushing_ = false;
};

} // namespace autoplay
