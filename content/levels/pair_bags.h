#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the pair bags level that decide whether it can end.
struct PairBagsCounts {
    // Pairs of matching items on the table.
    int pairs = 3;
    // Pairs to bag.
    int finish = 3;
    // Bags in line, the first one open on the tray.
    int bags = 3;
};

inline const std::string PairBagsPrefabName = "EaPairBags";

// Builds the pair bags level under `root`: the table with its catch zone, the items in pairs, the tray over the
// open bag, the bags in line, the camera poses and the hint. Throws LevelBuildError when there are fewer item
// pairs or bags than pairs to bag, or no pair to bag.
void BuildPairBags(platform::GameObject& root, const PairBagsCounts& counts);
// The authored level.
void BuildPairBags(platform::GameObject& root);

} // namespace content
