#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

inline const std::string ADM8LensPrefabName = "ADM8Lens";
inline const std::string ADM8LashPrefabName = "ADM8Lash";

// The lengths of the false-eyelash level that decide whether it can end.
struct ADM8LashCounts {
    // Seconds of the comb's clip; the combing ends at 0.8 of it.
    float combClip = 1.5f;
};

// Builds the contact-lens level of ADM8 under `root`: the character with the lens on her right eye and its eye
// slot, the face panel the lens slides on, the case with its slot and liquid, the solution bottle with its
// particles, the table, the bar, the camera anchors and the three hints. The level camera is the scene's main
// camera (one is made under the level when the scene has none).
void BuildADM8Lens(platform::GameObject& root);
// Builds the false-eyelash level of ADM8 under `root`: the same face, case and camera anchors with the lash and
// its lift clip instead of the lens, the comb holder and the combing clip instead of the bottle, and the lash
// line shown on the eye at the end. Throws LevelBuildError when the comb's clip has no length.
void BuildADM8Lash(platform::GameObject& root, const ADM8LashCounts& counts);
// The authored lash level.
void BuildADM8Lash(platform::GameObject& root);

} // namespace content
