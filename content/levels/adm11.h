#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM11 level that decide whether it can end.
struct ADM11Counts {
    // Stickers on the box, and how many of them end the peeling.
    int stickers = 4;
    int stickerToRemoveNo = 4;
    // Spots on the box top, and how many of them the cloth needs (0 means the cloth's own 75).
    int spots = 12;
    int noToBeCleaned = 12;
    // Cloth variants offered by the tool panel.
    int tools = 3;
};

inline const std::string ADM11PrefabName = "ADM11";

// Builds the ADM11 level under `root`: the box with its lid, stickers and spots, the cloth with its three
// variants and its drag panel, the bar, the camera anchors and the two hints. The level camera is the scene's
// main camera (one is made under the level when the scene has none). Throws LevelBuildError when the peeling
// needs no sticker or more stickers than the box has, the cloth needs more spots than lie within its reach, or
// the cloth has not three variants.
void BuildADM11(platform::GameObject& root, const ADM11Counts& counts);
// The authored level.
void BuildADM11(platform::GameObject& root);

} // namespace content
