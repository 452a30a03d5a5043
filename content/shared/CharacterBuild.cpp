/*
 * Assembles a character as a small object tree and then points its settings component at the
 * parts. The body, eyebrows, hair and clothes parent are created first, since the settings refer
 * to them. The returned struct gives callers the root, the settings and the body renderer without
 * a search.
 */
#include "content/shared/CharacterBuild.h"

#include <memory>
#include <vector>

#include "platform/render/Material.h"

namespace content::scene {

using namespace platform;

Character BuildCharacter(const std::string& name, Transform* parent, bool forGiftPanel) {
    auto* character = GameObject::Create(name, parent);
    auto* body = GameObject::Create("Body", character->transform())->AddComponent<SkinnedMeshRenderer>();
    // Each slot gets its own material, Body0 to Body9, so changing one leaves the others as they
    // are.
    std::vector<MaterialRef> slots;
    for (int i = 0; i < 10; ++i)
        slots.push_back(std::make_shared<Material>("Body" + std::to_string(i)));
    body->SetSharedMaterials(slots);
    auto* eyebrow = GameObject::Create("Eyebrow", character->transform())->AddComponent<SkinnedMeshRenderer>();
    auto* hair = GameObject::Create("Hair", character->transform());
    auto* clothes = GameObject::Create("Clothes", character->transform());
    auto* dress = character->AddComponent<CharacterSettings>();
    dress->IsForGiftPanel = forGiftPanel;
    dress->Transparent = std::make_shared<Material>("Transparent");
    dress->DefaultCharacter = character;
    dress->DefaultCharacter_Skinned = body;
    dress->Default_hair = hair;
    dress->Eyebrow = eyebrow;
    dress->Default_EyebrowColor = {0.25f, 0.15f, 0.1f, 1};
    dress->EyebrowColor_C1 = {0.1f, 0.05f, 0.05f, 1};
    dress->EyebrowColor_C2 = {0.6f, 0.4f, 0.2f, 1};
    dress->EyebrowColor_C3 = {0.3f, 0.1f, 0.3f, 1};
    dress->ClothesCharecter = clothes;
    for (int k = 1; k <= 3; ++k) {
        // The reference makes the append go to the settings' own list: k = 2 puts Outfit2 in
        // Combine2. A copy would lose it.
        auto& combine = k == 1 ? dress->Combine1 : k == 2 ? dress->Combine2 : dress->Combine3;
        combine.emplace_back(GameObject::Create("Outfit" + std::to_string(k), clothes->transform()));
    }
    return {character, dress, body};
}

} // namespace content::scene
