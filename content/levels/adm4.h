#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM4 level that decide whether it can end.
struct ADM4Counts {
    // Cells laid on the board.
    int cells = 7;
};

inline const std::string ADM4PrefabName = "ADM4";

// Builds the ADM4 level under `root`: the board of seven cells with their contents, the table they drop onto,
// the box with its lid, the brush, the camera anchors and the hint. The level camera is the scene's main camera
// (one is made under the level when the scene has none). Throws LevelBuildError when the board does not hold
// its seven cells.
void BuildADM4(platform::GameObject& root, const ADM4Counts& counts);
// The authored level.
void BuildADM4(platform::GameObject& root);

} // namespace content
