#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

// The counts of the ADM12 level that decide whether it can end.
struct ADM12Counts {
    // Spots on the face, and how many of them the brush needs (0 means the cloth's own 75).
    int spots = 16;
    int noToBeCleaned = 14;
    // The brush holder stays inside this circle around the face's centre.
    float dragRadius = 0.05f;
    // Seconds of the new box's filling clip; the emptying ends at 0.95 of it.
    float newBoxClip = 1.5f;
};

inline const std::string ADM12PrefabName = "ADM12";

// Builds the ADM12 level under `root`: the broken box with its lid, the pouch and the new box with their clips
// and particles, the filled container's lid, the character with her face spots and two following eyes, the
// brush with its holder, the face panel and the finger panel, the bar, the camera anchors and the three hints.
// The level camera is the scene's main camera (one is made under the level when the scene has none). Throws
// LevelBuildError when the brush needs more spots than lie within its reach, or the new box's clip has no length.
void BuildADM12(platform::GameObject& root, const ADM12Counts& counts);
// The authored level.
void BuildADM12(platform::GameObject& root);

} // namespace content
