#include "game/meta/GiftUnlockedPanel.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/PrefManager.h"
#include "platform/tween/TransformTweens.h"

using KUVO::PrefManager;

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

void GiftUnlockedPanel::OnEnable() {
    ++opening_;
    answered_ = false;
    StartCoroutine(Reveal());
}

platform::Routine GiftUnlockedPanel::Reveal() {
    Show(shinyEffect, false);
    Show(RawImagePanelObjects, true);
    if (RawImageCharUI) {
        RawImageCharUI->gameObject()->SetActive(false);
        RawImageCharUI->transform()->SetLocalScale({1, 1, 1});
    }
    Show(unlockedText, false);
    Show(acceptButton, false);
    Show(rejectButton, false);
    Show(KUVO_SceneManager::_instance->loadedScenePrefab, false);
    co_await platform::WaitForSeconds{0.2};
    Show(shinyEffect, true);
    if (RawImageCharUI)
        RawImageCharUI->gameObject()->SetActive(true);
    Show(unlockedText, true);
    co_await platform::WaitForSeconds{1};
    Show(acceptButton, true);
    co_await platform::WaitForSeconds{2};
    if (acceptButton && acceptButton->activeSelf())
        Show(rejectButton, true);
}

void GiftUnlockedPanel::GIFTACCEPTED() {
    if (answered_)
        return;
    answered_ = true;
    Show(acceptButton, false);
    Show(rejectButton, false);
    Show(unlockedText, false);
    if (RawImageCharUI)
        platform::DOScale(RawImageCharUI->transform(), 1.3f, 0.5f);
    if (charAnim)
        charAnim->SetTrigger("giftanim");
    Invoke("DelayedCallAccepted", 3, [this] { DelayedCallAccepted(); });
}

void GiftUnlockedPanel::DelayedCallAccepted() {
    Show(KUVO_SceneManager::_instance->loadedScenePrefab, true);
    Show(RawImagePanelObjects, false);
    gameObject()->SetActive(false);
    PrefManager::giftIndex(PrefManager::giftIndex() + 1);
    auto manager = KUVO_SceneManager::_instance;
    manager->SetMyLastOpenedCharIndex();
    manager->NextScene();
}

void GiftUnlockedPanel::GIFTREJECTED() {
    if (answered_)
        return;
    answered_ = true;
    PrefManager::giftIndex(PrefManager::giftIndex() + 1);
    Show(KUVO_SceneManager::_instance->loadedScenePrefab, true);
    Show(RawImagePanelObjects, false);
    gameObject()->SetActive(false);
}
