#pragma once

#include <string>

#include "platform/engine/GameObject.h"

namespace content {

inline const std::string GGKartPrefabName = "GGKart";

// Builds the card stamping level under `root`: the card with its cream clip (ending on "animend", playing alone
// after "controlstop"), the swipe panel, the stamp over its lowest pose, the box lid and the camera poses. Both
// stages end by the finger's own work, so no count can keep it from ending.
void BuildGGKart(platform::GameObject& root);

} // namespace content
