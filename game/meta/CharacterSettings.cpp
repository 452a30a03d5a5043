/*
 * Swaps a character's look by editing a copy of the body's material list and switching clothes
 * objects on and off, then copies bone poses from the body to the clothes. SetCombineIndex works
 * on TempMaterials and hands the list back to the renderer in one call. StartEsleme must have
 * filled both bone lists before LateUpdate has anything to copy.
 */
#include "game/meta/CharacterSettings.h"

#include <functional>

#include "game/flow/KUVO_SceneManager.h"

namespace {
void ShowAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
    for (auto& o : objects)
        if (o)
            o->SetActive(shown);
}

// Every transform below `root` whose name contains "rigbone", in hierarchy order.
void CollectBones(platform::Transform* root, std::vector<platform::Ref<platform::Transform>>& out) {
    // A match is stored before its own children are searched, so a parent bone comes ahead of the
    // bones below it. The search also goes down through children whose names do not match; `root`
    // itself is not tested.
    for (int i = 0; i < root->childCount(); ++i) {
        auto* child = root->GetChild(i);
        if (child->name().find("rigbone") != std::string::npos)
            out.emplace_back(child);
        CollectBones(child, out);
    }
}
} // namespace

// Without a scene manager the present CombineIndex is used. All three outfits are hidden before
// one is shown, so two sets are not worn at once.
void CharacterSettings::SetCombineIndex() {
    auto manager = KUVO_SceneManager::_instance;
    if (manager)
        CombineIndex = IsForGiftPanel ? manager->GetMyCharacterIndexforGift() : manager->GetMyCharacterIndex();
    if (DefaultCharacter_Skinned)
        TempMaterials = DefaultCharacter_Skinned->sharedMaterials();
    CloseClothes();
    const std::vector<platform::Ref<platform::GameObject>>* combine = nullptr;
    const platform::Color* eyebrow = nullptr;
    switch (CombineIndex) {
    case 1:
        combine = &Combine1, eyebrow = &EyebrowColor_C1;
        break;
    case 2:
        combine = &Combine2, eyebrow = &EyebrowColor_C2;
        break;
    case 3:
        combine = &Combine3, eyebrow = &EyebrowColor_C3;
        break;
    default:
        break;
    }
    // Outfit numbers without clothes of their own keep the default look.
    if (!combine) {
        if (ClothesCharecter)
            ClothesCharecter->SetActive(false);
        SetEyebrow(Default_EyebrowColor);
        return;
    }
    SetEyebrow(*eyebrow);
    // With `once` set, slot 2 is the only material slot blanked; otherwise seven slots change.
    if (once) {
        if (Default_hair)
            Default_hair->SetActive(false);
        SetSlot(2, Transparent);
    } else {
        for (std::size_t slot : {9, 8, 4})
            SetSlot(slot, Transparent);
        // Slot 7 takes over material 1, which the loops here leave untouched. Outfit 2 and lists
        // with fewer than two materials get Transparent instead.
        SetSlot(7, CombineIndex == 2 || TempMaterials.size() < 2 ? Transparent : TempMaterials[1]);
        for (std::size_t slot : {3, 2, 5})
            SetSlot(slot, Transparent);
    }
    if (DefaultCharacter_Skinned)
        DefaultCharacter_Skinned->SetSharedMaterials(TempMaterials);
    if (Default_hair)
        Default_hair->SetActive(false);
    if (ClothesCharecter)
        ClothesCharecter->SetActive(true);
    ShowAll(*combine, true);
}

void CharacterSettings::CloseClothes() {
    ShowAll(Combine1, false);
    ShowAll(Combine2, false);
    ShowAll(Combine3, false);
}

void CharacterSettings::SetEyebrow(const platform::Color& color) {
    if (Eyebrow)
        Eyebrow->material()->SetColor(color);
}

// A slot past the end of the list is skipped, so a body with fewer materials can use the same slot
// numbers.
void CharacterSettings::SetSlot(std::size_t slot, const platform::MaterialRef& material) {
    if (slot < TempMaterials.size())
        TempMaterials[slot] = material;
}

void CharacterSettings::StartEsleme() {
    if (IsForBeforeAfter)
        return;
    targetTransforms.clear();
    originalTransforms.clear();
    if (targetHips)
        CollectBones(targetHips.Get(), targetTransforms);
    if (originalHips)
        CollectBones(originalHips.Get(), originalTransforms);
}

void CharacterSettings::LateUpdate() {
    if (IsForBeforeAfter || targetTransforms.empty())
        return;
    // Bones are paired by index alone, so both skeletons need their matching bones in the same
    // hierarchy order. Parents come first in the lists; posing a parent after its child would move
    // the child away again.
    for (std::size_t i = 0; i < targetTransforms.size() && i < originalTransforms.size(); ++i) {
        if (!targetTransforms[i] || !originalTransforms[i])
            continue;
        targetTransforms[i]->SetPosition(originalTransforms[i]->position());
        targetTransforms[i]->SetRotation(originalTransforms[i]->rotation());
    }
}
