#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "game/mechanics/shared/Ortu.h"

namespace content {

// Refuses a level whose cleaning cloth (`who` names the tool wiping) could never wipe its count of spots
// (`noToBeCleaned`, 0 for the cloth's default): the level must have that many spots, and that many within reach.
inline void RequireClothSpots(const std::string& level, int noToBeCleaned, int spots, int reachable,
                              const std::string& who = "the cloth") {
    int needed = noToBeCleaned == 0 ? Ortu::DefaultToBeCleaned : noToBeCleaned;
    LevelBuildError::Require(level, who, needed, "spots", spots);
    LevelBuildError::Require(level, who, needed, "spots within its reach", reachable);
}

} // namespace content
