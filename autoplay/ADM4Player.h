#pragma once

#include <vector>

#include "autoplay/LevelPlayer.h"

class PopADM4;
class SceneManagerADM4;

namespace autoplay {

// Plays ADM4 as a person would: once the board is in place, taps each cell that has not popped yet.
class ADM4Player : public LevelPlayer {
public:
    void Step(Finger& finger) override;

private:
    platform::Ref<SceneManagerADM4> level_;
    // The board's cells, found once for the level: they stay on the board, and a hidden one is not tapped.
    std::vector<platform::Ref<PopADM4>> cells_;
};

} // namespace autoplay
