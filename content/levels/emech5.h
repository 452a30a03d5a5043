#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The numbers of the bag runner level that decide whether it can end.
struct EMech5Counts {
    // Items along the track.
    int items = 8;
    // Slots of the bag.
    int slots = 8;
    // Forward speed of the run, units a second.
    float speed = 6;
    // Width of the end zone across the track; the steering bounds lie 2 units either side of its middle.
    float endZoneWidth = 6;
};

inline const std::string EMech5PrefabName = "EMech5";

// Builds the bag runner level under `root`: the track with its steering bounds, the running character with its
// bag and slots, the items, the end zone and the end positions, the camera follow, the panel and the hint.
// Throws LevelBuildError for a run that could never end or fill the bag: speed 0, an end zone that does not span
// the track between the bounds, or fewer slots than items.
void BuildEMech5(platform::GameObject& root, const EMech5Counts& counts);
// The authored level.
void BuildEMech5(platform::GameObject& root);

} // namespace content
