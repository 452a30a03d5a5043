#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"
#include "autoplay/Wipe.h"

class EMech8Controller;

namespace autoplay {

// Plays the eyeshadow and tape level as a person would: brushes over the eyelid points still bare, then strokes
// each tape up and down until it comes off.
class EMech8Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Paint(EMech8Controller& level);
    void Peel(Finger& finger);

    LevelStep<EMech8Controller> steps_;
    Wipe wipe_;
    Stroke stroke_;
    bool down_ = true;
};

} // namespace autoplay
