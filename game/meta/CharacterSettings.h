/*
 * Holds the authored parts of a dressable character and ties its steps to the engine's calls:
 * every enable picks the outfit again, while the bone lists are gathered once at start and used
 * each late update. The public SetCombineIndex and StartEsleme let other code repeat either step.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"

// Dresses a character model in an outfit (0 the default look, 1 to 3 the combinations) and makes the
// clothes' skeleton follow the animated body.
class CharacterSettings : public platform::Behaviour {
public:
    int CombineIndex = 0;
    // Chooses which of the scene manager's two outfit numbers is worn: the gift's or the current
    // character's.
    bool IsForGiftPanel = false;
    // Turns off bone collecting and following; the outfit is still applied.
    bool IsForBeforeAfter = false;
    std::vector<platform::MaterialRef> TempMaterials;
    platform::MaterialRef Transparent;
    platform::Ref<platform::GameObject> DefaultCharacter;
    platform::Ref<platform::SkinnedMeshRenderer> DefaultCharacter_Skinned;
    platform::Ref<platform::GameObject> Default_hair;
    platform::Ref<platform::SkinnedMeshRenderer> Eyebrow;
    platform::Color Default_EyebrowColor;
    platform::Ref<platform::GameObject> ClothesCharecter;
    std::vector<platform::Ref<platform::GameObject>> Combine1;
    platform::Color EyebrowColor_C1;
    std::vector<platform::Ref<platform::GameObject>> Combine2;
    platform::Color EyebrowColor_C2;
    std::vector<platform::Ref<platform::GameObject>> Combine3;
    platform::Color EyebrowColor_C3;
    platform::Ref<platform::Transform> originalHips;
    platform::Ref<platform::Transform> targetHips;
    // Entry i here drives entry i of targetTransforms; surplus entries in the longer list are
    // ignored.
    std::vector<platform::Ref<platform::Transform>> originalTransforms;
    std::vector<platform::Ref<platform::Transform>> targetTransforms;
    bool once = false;

    void OnEnable() override { SetCombineIndex(); }
    void Start() override { StartEsleme(); }
    void LateUpdate() override;

    void SetCombineIndex();
    void CloseClothes();
    void StartEsleme();

private:
    void SetEyebrow(const platform::Color& color);
    void SetSlot(std::size_t slot, const platform::MaterialRef& material);
};
