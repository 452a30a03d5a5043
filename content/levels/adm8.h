#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

inline const std::string ADM8LensPrefabName = "ADM8Lens";

// Builds the contact-lens level of ADM8 under `root`: the character with the lens on her right eye and its eye
// slot, the face panel the lens slides on, the case with its slot and liquid, the solution bottle with its
// particles, the table, the bar, the camera anchors and the three hints. The level camera is the scene's main
// camera (one is made under the level when the scene has none).
void BuildADM8Lens(platform::GameObject& root);

} // namespace content
