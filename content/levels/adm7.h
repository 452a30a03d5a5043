#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace content {

inline const std::string ADM7PrefabName = "ADM7";

// Builds the ADM7 level under `root`: the tube with its squeeze clip and its trigger at the mouth, the paste
// strand, the cap on the table it slides over, the finger-delta panel, the camera anchors and the two hints. The
// level camera is the scene's main camera (one is made under the level when the scene has none).
void BuildADM7(platform::GameObject& root);

} // namespace content
