#pragma once

#include <string>
#include <vector>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

inline const std::string GGGarbagePrefabName = "GGGarbage";

// The items on the table, each by the name of the container it belongs in ("Cop" the bin, "Kutu" the box).
struct GGGarbageItems {
    std::vector<std::string> targets;
};

// Builds the garbage sorting level under `root`: the table, the bin and the box with their lids, drop points and
// highlights, the items and the drag bounds. Refuses a table without items and an item whose container is
// neither the bin nor the box: the last drop that ends the level could never come.
void BuildGGGarbage(platform::GameObject& root, const GGGarbageItems& items);
void BuildGGGarbage(platform::GameObject& root);

} // namespace content
