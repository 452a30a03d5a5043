#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the colour mix level that decide whether it can end.
struct E10Counts {
    // Checkpoints the brush passes over the final surface (stage 1 ends when two or fewer are left).
    int checkpoints = 8;
};

inline const std::string E10PrefabName = "E10";

// Builds the colour mix level under `root`: the palette with its blobs, the canvas front and back, the brush with
// its decal painter, trigger and drag panel, the Done button, the score bar, the final surface with its sphere
// painter, checkpoints and guide lines, and the two hints. Throws LevelBuildError when there is no checkpoint
// (the tracing would never end) or when one brush position reaches enough of them to end it without a trace.
void BuildE10(platform::GameObject& root, const E10Counts& counts);
// The authored level.
void BuildE10(platform::GameObject& root);

} // namespace content
