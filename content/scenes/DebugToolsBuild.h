#pragma once

#include <vector>

#include "game/debug/MaterialPickerScript.h"
#include "platform/engine/Transform.h"

class KUVO_SceneManager;

namespace content {

// The tester's tools on the game canvas: the level-select panel behind its icon and the material colour picker
// window over the given materials, wired to the level manager.
void BuildDebugTools(KUVO_SceneManager& manager, platform::Transform* canvas,
                     std::vector<MaterialPickerScript::MyMaterialSettings> materials);

} // namespace content
