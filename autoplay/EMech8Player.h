#pragma once

#include <vector>

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Stroke.h"

class EMech8Controller;

namespace autoplay {

// Plays the eyeshadow and tape level as a person would: brushes the eyelids it sees above the tapes until the bar
// fills, then strokes each tape up and down until it comes off.
class EMech8Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    void Plan(EMech8Controller& level);
    void Paint(Finger& finger, EMech8Controller& level);
    void Peel(Finger& finger);

    LevelStep<EMech8Controller> steps_;
    std::vector<platform::Vector3> rows_;
    std::size_t next_ = 0;
    DragTo drag_;
    Stroke stroke_;
    bool down_ = true;
};

} // namespace autoplay
