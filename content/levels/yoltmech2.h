#pragma once

#include <string>

#include "content/shared/LevelBuildError.h"
#include "platform/engine/GameObject.h"

namespace content {

inline const std::string YoltMech2PrefabName = "YoltMech2";

// Builds the polish mix level under `root`: the red and blue bottles over the bowl with its mixing clip and bar,
// the pour stream, the character, the brush with its painter over the nail, the reference poses and the
// brushing hint. Both stages end by the finger's own work (the bowl by pouring, the brush by dragging), so no
// count can keep it from ending.
void BuildYoltMech2(platform::GameObject& root);

} // namespace content
