#pragma once

#include <optional>

#include "game/flow/KUVO_SceneManager.h"

// The tool variant the level manager chose, when it is one of the level's `count` variants. Any other choice (a
// damaged store) is no variant: the level keeps the one it shows.
inline std::optional<int> ChosenTool(int count) {
    auto manager = KUVO_SceneManager::_instance;
    if (!manager || manager->choosenRWIndex < 0 || manager->choosenRWIndex >= count)
        return std::nullopt;
    return manager->choosenRWIndex;
}
