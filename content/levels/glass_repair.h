#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the glass repair level that decide whether it can end.
struct GlassRepairCounts {
    int shards = 9;
    int clothMarkers = 12;
    int glueMarkers = 8;
};

inline const std::string GlassRepairPrefabName = "EaGlassRepair";

// Builds the glass repair level under `root`: the cracked pane with its shards, the three hammers, the cloth and
// its dirt markers, the glue nozzle and its markers, the new pane, the bar, the camera and pane poses and the
// hints. Throws LevelBuildError when fewer shards than the hammer stage's counted hits are in the pane, or when
// the cloth or the glue has no marker (their stages would never end and their bars would divide by zero).
void BuildGlassRepair(platform::GameObject& root, const GlassRepairCounts& counts);
// The authored level.
void BuildGlassRepair(platform::GameObject& root);

} // namespace content
