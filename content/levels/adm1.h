#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM1 level that decide whether it can end.
struct ADM1Counts {
    // Spots laid on the surface, in rows of five.
    int spots = 15;
    // Spots the cloth needs; 0 means the cloth's own 75.
    int noToBeCleaned = 15;
};

inline const std::string ADM1PrefabName = "ADM1";

// Builds the ADM1 level under `root`: the surface with three strips, the spatula, the cloth and its spots, the
// spoon, the candle, the pouring spoon and its stream, the camera anchors, the bar, the hints and the touch panel.
// The level camera is the scene's main camera (one is made under the level when the scene has none). Throws
// LevelBuildError when the cloth needs more spots than lie within its reach.
void BuildADM1(platform::GameObject& root, const ADM1Counts& counts);
// The authored level.
void BuildADM1(platform::GameObject& root);

} // namespace content
