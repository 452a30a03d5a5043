#pragma once

#include "autoplay/DragTo.h"
#include "autoplay/LevelPlayer.h"

class GlobalMechanicManager_GG;

namespace autoplay {

// Plays the garbage sorting level as a person would: carries each item still on the table over the container of
// its colour and lets go there, one after the other.
class GGGarbagePlayer : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    platform::Ref<GlobalMechanicManager_GG> level_;
    DragTo drag_;
    bool dragging_ = false;
};

} // namespace autoplay
