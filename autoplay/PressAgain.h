#pragma once

#include "autoplay/Finger.h"

namespace autoplay {

// Starts every step of a level with a fresh press: when the watched step (a stage index, or whichever gesture the
// level wants now) changes, the finger is lifted and rests a few frames, as a person's would between stages, so a
// level that reacts to a press never takes a finger still held from the step before.
//   bool resting = again.Step(finger, level->StageIndex);
//   if (again.changed()) gesture = ...;   // start the new step's gesture afresh
//   if (resting) return;                  // the finger is left alone this frame
class PressAgain {
public:
    explicit PressAgain(int restFrames = 2) : restFrames_(restFrames) {}

    // True while lifting or resting: the player leaves the finger alone this frame.
    bool Step(Finger& finger, int step);
    // The step changed in the last Step call.
    bool changed() const { return changed_; }

private:
    int restFrames_;
    int step_ = -1;
    int rest_ = 0;
    bool changed_ = false;
};

} // namespace autoplay
