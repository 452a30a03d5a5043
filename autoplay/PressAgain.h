#pragma once

#include "autoplay/Finger.h"

namespace autoplay {

// Starts every step of a level with a fresh press: when the watched step (a stage index, or whichever gesture the
// level wants now) changes, the finger is lifted and rests a few frames, as a person's would between stages, so a
// level that reacts to a press never takes a finger still held from the step before.
//   if (again.Step(finger, level->StageIndex)) return;   // lifting or resting this frame
class PressAgain {
public:
    explicit PressAgain(int restFrames = 2) : restFrames_(restFrames) {}

    // True while lifting or resting: the player leaves the finger alone this frame. `changed` tells the caller
    // to start its gesture afresh.
    bool Step(Finger& finger, int step);
    bool changed() const { return changed_; }

private:
    int restFrames_;
    int step_ = -1;
    int rest_ = 0;
    bool changed_ = false;
};

} // namespace autoplay
