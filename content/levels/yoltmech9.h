#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace content {

inline const std::string YoltMech9PrefabName = "YoltMech9";

// Builds the lash and mask peel level under `root`: the face with its two lash strips and its mask under one
// peel animator, the reference cameras, the drag panel and the three hints.
void BuildYoltMech9(platform::GameObject& root);

} // namespace content
