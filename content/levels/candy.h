#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the candy level that decide whether it can end.
struct CandyCounts {
    // Pieces around the star on the plate.
    int pieces = 8;
    // Pieces to knock off before the star is free.
    int finishIndex = 8;
};

inline const std::string CandyPrefabName = "EaCandy";

// Builds the candy level under `root`: the table, the plate with its blinking pieces and its star, the tin with
// its lid and "Star_trigger", the camera poses and the two hints. Throws LevelBuildError when the pieces to knock
// off are fewer than 1 (no tap would reach the count) or more than the plate holds.
void BuildCandy(platform::GameObject& root, const CandyCounts& counts);
// The authored level.
void BuildCandy(platform::GameObject& root);

} // namespace content
