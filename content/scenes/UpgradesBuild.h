#pragma once

#include <vector>

#include "game/debug/MaterialPickerScript.h"
#include "platform/engine/Transform.h"

class UIMANAGER_G;

namespace content {

// The upgrade place: the room with the two upgrades' objects and camera poses, the upgrade buttons with their
// prices on the game canvas, the start screen's upgrade button and the way out. Answers the room's materials,
// for the debug colour picker.
std::vector<MaterialPickerScript::MyMaterialSettings> BuildUpgrades(UIMANAGER_G& ui, platform::Transform* canvas);

} // namespace content
