#pragma once

#include <string>

#include "game/meta/CharacterSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace content::scene {

struct Character {
    platform::GameObject* root;
    CharacterSettings* settings;
    platform::SkinnedMeshRenderer* body;
};

// A character model: a body with ten material slots, eyebrows, hair and the three outfits under "Clothes".
// Its CharacterSettings dresses it, each time it becomes active, as the last character the player took (or,
// `forGiftPanel`, as the one the gift box fills for), so every level that has a character shows the gifts.
// Add the level's animator to `root`.
Character BuildCharacter(const std::string& name, platform::Transform* parent, bool forGiftPanel = false);

} // namespace content::scene
