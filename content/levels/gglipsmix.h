#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

inline const std::string GGLipsMixPrefabName = "GGLipsMix";

struct GGLipsMixCounts {
    // Paint targets on the lips.
    int targets;
};

// Builds the lipstick mix level under `root`: the broken pieces over the spoon, the candle, the lipstick cases,
// the mould with its fill clip and the streams, the new lipstick, the character with her lips and their paint
// targets, the painting lipstick on the drag panel, the melt bar, the hints and the camera poses. Refuses lips
// with fewer targets than the 17 that end the paint stage.
void BuildGGLipsMix(platform::GameObject& root, const GGLipsMixCounts& counts);
void BuildGGLipsMix(platform::GameObject& root);

} // namespace content
