#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the compact repair level that decide whether it can end.
struct ECompactCounts {
    // New powder pieces in rows across the pan; the pressing ends at the 151st crushed.
    int pieces = 169;
    // Trowel variants offered by the tool panel.
    int tools = 3;
};

inline const std::string ECompactPrefabName = "ECompact";

// Builds the compact repair level under `root`: the compact with its animator, broken powder to fracture, dirt
// surfaces and new powder pieces, the trowel with its gun and three variants, the cloth, the presser with its
// head, the drag panel, the three bars, the reference cameras, the live reflection and the three hints. Throws
// LevelBuildError when fewer than 151 pieces lie within the presser's reach or the trowel has not three variants.
void BuildECompact(platform::GameObject& root, const ECompactCounts& counts);
// The authored level.
void BuildECompact(platform::GameObject& root);

} // namespace content
