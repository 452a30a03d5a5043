#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM3 level that decide whether it can end.
struct ADM3Counts {
    // Sponge materials offered by the tool panel.
    int tools = 3;
};

inline const std::string ADM3PrefabName = "ADM3";

// Builds the ADM3 level under `root`: the sponge with its four cut points, two lines and two blend shapes, the
// cutting board, the table, the case with its lid and highlight, the camera anchors and the two hints. The level
// camera is the scene's main camera (one is made under the level when the scene has none). Throws
// LevelBuildError when the sponge has not three materials.
void BuildADM3(platform::GameObject& root, const ADM3Counts& counts);
// The authored level.
void BuildADM3(platform::GameObject& root);

} // namespace content
