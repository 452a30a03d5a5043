#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the colour box level that decide whether it can end.
struct ColourBoxCounts {
    int boxes = 3;
    int sticks = 2;
    int boxSlots = 3;
    int stickSlots = 2;
    // Pieces placed before the one that ends the stage.
    float placeFinish = 4;
    // The controller's authored stage index: its stage runs only when the first stage start finds 1.
    int stageIndex = 1;
};

inline const std::string ColourBoxPrefabName = "EaColourBox";

// Builds the colour box level under `root`: the table, the case with its lid and its box and stick slots, the
// pieces, the bar, the camera poses and the hint. Throws LevelBuildError when the controller's stage index is not
// 1 (its stage would never start), when placeFinish is below 0 or not a number, or when fewer pieces can reach a
// slot of their kind than the stage places before it ends (placeFinish rounded up, plus one).
void BuildColourBox(platform::GameObject& root, const ColourBoxCounts& counts);
// The authored level.
void BuildColourBox(platform::GameObject& root);

} // namespace content
