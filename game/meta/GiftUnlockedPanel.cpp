/*
 * Plays the reveal of a gift character in timed steps and then takes one answer. Enabling the
 * panel starts the coroutine, which hides the finished level and brings in the buttons one after
 * the other. Accepting plays an animation and moves to the next scene three seconds later;
 * refusing closes the panel at once. Both paths add one to the stored gift index.
 */
#include "game/meta/GiftUnlockedPanel.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/ui/SetShown.h"
#include "platform/tween/TransformTweens.h"

using KUVO::PrefManager;
using KUVO::SetShown;

void GiftUnlockedPanel::OnEnable() {
    ++opening_;
    answered_ = false;
    StartCoroutine(Reveal());
}

platform::Routine GiftUnlockedPanel::Reveal() {
    SetShown(shinyEffect, false);
    SetShown(RawImagePanelObjects, true);
    if (RawImageCharUI) {
        RawImageCharUI->gameObject()->SetActive(false);
        // GIFTACCEPTED grows the image to 1.3, so each reveal sets it back to 1.
        RawImageCharUI->transform()->SetLocalScale({1, 1, 1});
    }
    SetShown(unlockedText, false);
    SetShown(acceptButton, false);
    SetShown(rejectButton, false);
    SetShown(KUVO_SceneManager::_instance->loadedScenePrefab, false);
    co_await platform::WaitForSeconds{0.2};
    SetShown(shinyEffect, true);
    if (RawImageCharUI)
        RawImageCharUI->gameObject()->SetActive(true);
    SetShown(unlockedText, true);
    co_await platform::WaitForSeconds{1};
    SetShown(acceptButton, true);
    co_await platform::WaitForSeconds{2};
    // The player may have accepted during the two seconds, which hides the accept button; showing
    // the reject button then would bring a choice back during the animation.
    if (acceptButton && acceptButton->activeSelf())
        SetShown(rejectButton, true);
}

void GiftUnlockedPanel::GIFTACCEPTED() {
    if (answered_)
        return;
    answered_ = true;
    SetShown(acceptButton, false);
    SetShown(rejectButton, false);
    SetShown(unlockedText, false);
    if (RawImageCharUI)
        platform::DOScale(RawImageCharUI->transform(), 1.3f, 0.5f);
    if (charAnim)
        charAnim->SetTrigger("giftanim");
    // The delay keeps the 0.5 s growth and the triggered animation on screen before the panel
    // closes.
    Invoke("DelayedCallAccepted", 3, [this] { DelayedCallAccepted(); });
}

void GiftUnlockedPanel::DelayedCallAccepted() {
    SetShown(KUVO_SceneManager::_instance->loadedScenePrefab, true);
    SetShown(RawImagePanelObjects, false);
    gameObject()->SetActive(false);
    PrefManager::giftIndex(KUVO::SaturatingAdd(PrefManager::giftIndex(), 1));
    auto manager = KUVO_SceneManager::_instance;
    manager->SetMyLastOpenedCharIndex();
    manager->NextScene();
}

void GiftUnlockedPanel::GIFTREJECTED() {
    if (answered_)
        return;
    answered_ = true;
    PrefManager::giftIndex(KUVO::SaturatingAdd(PrefManager::giftIndex(), 1));
    SetShown(KUVO_SceneManager::_instance->loadedScenePrefab, true);
    SetShown(RawImagePanelObjects, false);
    gameObject()->SetActive(false);
}
