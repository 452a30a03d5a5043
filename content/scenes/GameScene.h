#pragma once

#include <string>

#include "content/levels/LevelCatalogue.h"

namespace content {

// Registers the builder of the game scene: the level manager with the catalogue's levels, the game
// services, the camera and light, and the game canvas with every panel of the game core.
void RegisterGameScene(LevelCatalogue catalogue, const std::string& sceneName = "GameScene");

} // namespace content
