#pragma once

#include "autoplay/LevelPlayer.h"

namespace autoplay {

// Plays ADM4 as a person would: once the board is in place, taps each cell that has not popped yet.
class ADM4Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;
};

} // namespace autoplay
