#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/PressAgain.h"

namespace autoplay {

// Plays ADM7 as a person would: drags up on the tube and then holds the finger still, which keeps it squeezing,
// until the paste runs out by itself; then carries the cap onto the tube's mouth.
class ADM7Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

    // The upward drag: this many frames of this many pixels (of a screen 1920 high).
    static constexpr int SqueezeFrames = 15;
    static constexpr float SqueezePixels = 30;

private:
    void Squeeze(Finger& finger);
    void Cap(Finger& finger);

    PressAgain again_;
    int frames_ = 0;
    DragTo carry_;
};

} // namespace autoplay
