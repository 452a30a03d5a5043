#pragma once

#include "autoplay/LevelPlayer.h"
#include "autoplay/Stroke.h"
#include "platform/engine/Transform.h"

namespace autoplay {

// Plays the swipe maze as a person would: looks along the drawn paths for the way from the waypoint the grater
// rests on to the finish, and swipes toward the next waypoint on it.
class SwipeMazePlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    Stroke swipe_;
    platform::Ref<platform::Transform> from_;
    int waited_ = 0;
};

} // namespace autoplay
