#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the bag packing level that decide whether it can end.
struct BagPackingCounts {
    // Items on the checklist, one for each of its three entries.
    int wanted = 3;
    // Other items on the table.
    int others = 2;
    // Points in the bag the packed items go to.
    int bagPoints = 3;
};

inline const std::string BagPackingPrefabName = "EaBagPacking";

// Builds the bag packing level under `root`: the table with its catch zone, the items, the bag with its cover and
// points, the item case, the checklist, the character, the camera poses and the hint. Throws LevelBuildError when
// the checklist's three entries have not one wanted item each or the bag has not its three points.
void BuildBagPacking(platform::GameObject& root, const BagPackingCounts& counts);
// The authored level.
void BuildBagPacking(platform::GameObject& root);

} // namespace content
