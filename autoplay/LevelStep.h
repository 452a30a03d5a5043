#pragma once

#include "autoplay/Finger.h"
#include "autoplay/PressAgain.h"
#include "platform/engine/Object.h"

namespace autoplay {

// Follows one level for a player: looks for it until found, reads its step each frame and, through PressAgain,
// lifts and rests the finger whenever the step changes.
//   if (!steps.Step(finger, [] { return Level::instance; }, StepOf)) return;   // no level yet, or resting
//   if (steps.step() == 1) ...
template <class Level> class LevelStep {
public:
    // False while there is no level or the finger rests: the player leaves the finger alone this frame.
    template <class Find, class StepOf> bool Step(Finger& finger, Find find, StepOf stepOf) {
        changed_ = false;
        if (!level_)
            level_ = find();
        if (!level_)
            return false;
        step_ = stepOf(*level_);
        bool resting = again_.Step(finger, step_);
        changed_ = again_.changed();
        return !resting;
    }

    const platform::Ref<Level>& level() const { return level_; }
    // The step read in the last Step call that found the level.
    int step() const { return step_; }
    // The step changed in the last Step call (never while there was no level).
    bool changed() const { return changed_; }

private:
    platform::Ref<Level> level_;
    PressAgain again_;
    int step_ = 0;
    bool changed_ = false;
};

} // namespace autoplay
