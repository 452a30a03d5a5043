#pragma once

#include <vector>

#include "autoplay/LevelPlayer.h"
#include "autoplay/Stroke.h"
#include "platform/engine/Transform.h"

class Easwipe;
class Pointtarget_ea;

namespace autoplay {

// Plays the swipe maze as a person would: looks along the drawn paths for the way from the waypoint the grater
// rests on to the finish, and swipes toward the next waypoint on it.
class SwipeMazePlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    Stroke swipe_;
    platform::Ref<Easwipe> level_;
    // The maze's waypoints, found once for the level; they are seen only while the board shows.
    std::vector<platform::Ref<Pointtarget_ea>> points_;
    platform::Ref<platform::Transform> from_;
    int waited_ = 0;
};

} // namespace autoplay
