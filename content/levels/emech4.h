#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace content {

inline const std::string EMech4PrefabName = "EMech4";

// Builds the sponge dip and wring level under `root`: the water bowl with its surface, bubbles and drips, the
// dirty sponge with its wet layer and twist clip, the clock, the reference poses, the panel and the two hints.
void BuildEMech4(platform::GameObject& root);

} // namespace content
