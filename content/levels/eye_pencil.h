#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts and times of the eye pencil level that decide whether it can end.
struct EyePencilCounts {
    // Segments of the right eye's line.
    int segments = 12;
    // Seconds of holding that sharpen the pencil.
    float finishTimer = 1.5f;
    // Sharpener variants offered by the tool panel.
    int variants = 3;
};

inline const std::string EyePencilPrefabName = "EaEyePencil";

// Builds the eye pencil level under `root`: the pencil, the sharpener with its three variants and its shaving
// clip, the hold and drag panels, the character with the eye line and eyes, the bar, the camera poses and the two
// hints. Throws LevelBuildError when the eye line has no segment or the sharpening takes no time (the bars would
// divide by zero), or the sharpener has not three variants.
void BuildEyePencil(platform::GameObject& root, const EyePencilCounts& counts);
// The authored level.
void BuildEyePencil(platform::GameObject& root);

} // namespace content
