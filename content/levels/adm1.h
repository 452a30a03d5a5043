#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"

namespace content {

// A level object whose counts could never end it.
struct LevelBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The counts of the ADM1 level that decide whether it can end.
struct ADM1Counts {
    // Spots laid on the surface, in rows of five.
    int spots = 15;
    // Spots the cloth needs; 0 means the cloth's own 75.
    int noToBeCleaned = 15;
};

inline const std::string ADM1PrefabName = "ADM1";

// Builds the ADM1 level under `root`: the surface with three strips, the spatula, the cloth and its spots, the
// spoon, the candle, the pouring spoon, the camera anchors, the bar, the hints and the touch panel. The level
// camera is the scene's main camera (one is made under the level when the scene has none). Throws
// LevelBuildError when the cloth needs more spots than the level has.
void BuildADM1(platform::GameObject& root, const ADM1Counts& counts = {});
// Registers the level object as the prefab "ADM1".
void RegisterADM1();

} // namespace content
