#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the AMech2 level that decide whether it can end.
struct AMech2Counts {
    // Loose items on the table, and how many of them close the mixer.
    int items = 3;
    int numberOfObjectsToPut = 3;
};

inline const std::string AMech2PrefabName = "AMech2";

// Builds the AMech2 level under `root`: the table, the loose items, the mixer with its lid, button and glow, the
// pourer with its path, stream and particles, the filled box, the press, the closing box, the bar, the camera
// anchors and the four hints. The level camera is the scene's main camera (one is made under the level when the
// scene has none). Throws LevelBuildError when the mixer waits for more items than lie on the table, or for none.
void BuildAMech2(platform::GameObject& root, const AMech2Counts& counts);
// The authored level.
void BuildAMech2(platform::GameObject& root);

} // namespace content
