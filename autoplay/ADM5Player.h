#pragma once

#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays ADM5 as a person would: once the brush is armed, drags it over the nearest dirt piece left.
class ADM5Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    platform::Vector2 finger_{0, 0};
    int frames_ = 0;
};

} // namespace autoplay
