#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM6 level that decide whether it can end.
struct ADM6Counts {
    // Items of each of the three colours on the table, and slots of each colour on its shelf.
    int itemsPerColour = 2;
    int slotsPerColour = 2;
    // Seated items that end the level.
    int yerlesecekSayi = 6;
};

inline const std::string ADM6PrefabName = "ADM6";

// Builds the ADM6 level under `root`: the table the items are carried over, the three shelves with their slots
// (one colour per shelf), the coloured items, the camera anchors and the hint. The level camera is the scene's
// main camera (one is made under the level when the scene has none). Throws LevelBuildError when the level asks
// for no seat or for more seats than its items can take.
void BuildADM6(platform::GameObject& root, const ADM6Counts& counts);
// The authored level.
void BuildADM6(platform::GameObject& root);

} // namespace content
