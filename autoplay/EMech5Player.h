#pragma once

#include <vector>

#include "autoplay/LevelPlayer.h"
#include "autoplay/LevelStep.h"
#include "autoplay/Steer.h"

class EMech5Controller;
class EPoint4;

namespace autoplay {

// Plays the bag runner level as a person would: steers the character sideways toward the next item ahead of it,
// closed-loop through what the camera shows, and lifts the finger while it is lined up.
class EMech5Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    // Where the next item ahead lies across the track, at the character's depth; the track's middle when no item
    // is left ahead.
    platform::Vector3 Aim(const EMech5Controller& level) const;

    LevelStep<EMech5Controller> steps_;
    // The items on the track, found with the level.
    std::vector<platform::Ref<EPoint4>> items_;
    Steer steer_{10};
};

} // namespace autoplay
