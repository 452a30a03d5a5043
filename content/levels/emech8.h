#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the eyeshadow and tape level that decide whether it can end.
struct EMech8Counts {
    // Target points the brush passes over above the eyes.
    int points = 24;
    // Eyeshadow variants offered by the tool panel.
    int variants = 3;
};

inline const std::string EMech8PrefabName = "EMech8";

// Builds the eyeshadow and tape level under `root`: the face with its eye blend shapes, the two tapes, the
// brush with its proxy and drag panel, the target points, the bar, the reference cameras and the two hints.
// Throws LevelBuildError when there is no target point (the fill would be 0 / 0 and never end) or the brush has
// not three variants.
void BuildEMech8(platform::GameObject& root, const EMech8Counts& counts);
// The authored level.
void BuildEMech8(platform::GameObject& root);

} // namespace content
