#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace content {

inline const std::string GGLipsMeltPrefabName = "GGLipsMelt";

// Builds the lipstick melt level under `root`: the case with the broken lipstick, the cutting set with its three
// tool variants and cut clip ("controlstop", "animend"), the pieces, the stove with the spoon, its flame trigger
// and melt clip, the mould with its fill clip and stream, the wrap film with its tear clip and wobble, the new
// lipstick's mould, the melt bar, the hold panel, the hints and the camera poses. Every stage ends on its own
// clip, which the finger plays to its end, so no count can keep it from ending.
void BuildGGLipsMelt(platform::GameObject& root);

} // namespace content
