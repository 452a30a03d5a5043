#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM5 level that decide whether it can end.
struct ADM5Counts {
    // Dirt pieces on the box; all but five are brushed away.
    int pieces = 30;
    // Brush variants offered by the tool panel.
    int tools = 3;
};

inline const std::string ADM5PrefabName = "ADM5";

// Builds the ADM5 level under `root`: the dirty box with its dirt pieces, the clean box with its lid, the brush
// with its three variants and its dust, the drag panel, the bar, the camera anchors and the hint. The level camera
// is the scene's main camera (one is made under the level when the scene has none). Throws LevelBuildError when
// the box has five dirt pieces or fewer (the level would end at once, its bar would divide by zero) or the brush
// has not three variants.
void BuildADM5(platform::GameObject& root, const ADM5Counts& counts);
// The authored level.
void BuildADM5(platform::GameObject& root);

} // namespace content
