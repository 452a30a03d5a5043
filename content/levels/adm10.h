#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The lengths of the ADM10 level that decide whether it can end.
struct ADM10Counts {
    // Seconds of the dropper's clip; the drops end at 2.38 s of it.
    float dropClip = 2.5f;
};

inline const std::string ADM10PrefabName = "ADM10";

// Builds the ADM10 level under `root`: the character with her two following eyes, the dropper with its drop
// clip, the mascara tube with its shaking clip and brush tip, the two eye brushes with their clips, the finger
// panel, the bar, the camera anchors and the three hints. The level camera is the scene's main camera (one is
// made under the level when the scene has none). Throws LevelBuildError when the drop clip ends before 2.38 s.
void BuildADM10(platform::GameObject& root, const ADM10Counts& counts);
// The authored level.
void BuildADM10(platform::GameObject& root);

} // namespace content
