/*
 * Offers three tool slots and keeps the choice in preferences keyed by the tool family that the
 * level manager names. Enabling the panel reads the family, pictures and price and plays the
 * opening; InitializePanel follows after 0.3 seconds. A click goes through ButtonClicked to a free
 * choice, a coin purchase or a rewarded video. A new choice is stored first, then InitializePanel
 * redraws the frames and tags and passes the index to the level manager.
 */
#include "game/meta/RW_Panel.h"

#include "game/flow/KUVO_SceneManager.h"
#include "game/services/EAdManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/services/ToolChoicePrefs.h"
#include "platform/tween/TransformTweens.h"

using KUVO::PrefManager;

namespace {
const std::string kInitializePanel = "InitializePanel";

void StoreLastIndex(const std::string& family, int index) {
    ToolChoicePrefs::LastIndex(family).Write(index);
}
void StoreRWOpened(const std::string& family) {
    ToolChoicePrefs::RWIndex(family).Write(1);
}

// Does nothing for an index past the list or an unset entry, so callers need no test of their own.
void Show(const std::vector<platform::Ref<platform::GameObject>>& list, std::size_t i, bool shown) {
    if (i < list.size() && list[i])
        list[i]->SetActive(shown);
}
} // namespace

void RW_Panel::OnEnable() {
    prefkey = GetPrefKey();
    renderTextures_ = GetRenderTextures();
    // An image with no matching texture is cleared, so it cannot keep the picture of the family
    // shown before.
    for (std::size_t i = 0; i < toolsImages.size(); ++i)
        if (toolsImages[i])
            toolsImages[i]->texture = i < renderTextures_.size() ? renderTextures_[i] : nullptr;
    MoneyPriceValue = GetMyPriceMoneyValue();
    if (pricemoneytext)
        pricemoneytext->text = std::to_string(MoneyPriceValue);
    CheckMoneyEnoughOrNot();
    Invoke(kInitializePanel, 0.3, [this] { InitializePanel(); });
    OpenPaneleffect();
}

// The panel closed with its tool stage: nothing more is told to that stage.
void RW_Panel::OnDisable() {
    CancelInvoke(kInitializePanel);
}

std::string RW_Panel::GetPrefKey() const {
    return KUVO_SceneManager::_instance->GetMyRWPrefKey();
}

std::vector<platform::RenderTextureRef> RW_Panel::GetRenderTextures() const {
    return KUVO_SceneManager::_instance->getMyRenderTextures();
}

int RW_Panel::GetMyPriceMoneyValue() {
    // Level 1 gives 0 and level 5 gives (5 - 1) × 100 = 400.
    return KUVO::SaturatingMultiply(PrefManager::gameLevel() - 1, 100);
}

void RW_Panel::CheckMoneyEnoughOrNot() {
    // Equal money counts as enough, the same test BoughtByMoney makes: with a price of 400, 399
    // coins give half alpha and 400 give full.
    float alpha = PrefManager::money() < MoneyPriceValue ? 0.5f : 1.0f;
    if (moneyicon)
        moneyicon->color.a = alpha;
    if (pricemoneytext)
        pricemoneytext->color.a = alpha;
}

void RW_Panel::OpenPaneleffect() {
    // The slots stay hidden while the panel is squashed to a hundredth of its height, and appear
    // when the stretch ends.
    for (std::size_t i = 0; i < slotsparent.size(); ++i)
        Show(slotsparent, i, false);
    transform()->SetLocalScale({1, 0.01f, 1});
    platform::DOScale(transform(), platform::Vector3(1, 1.1375f, 1), 0.3f)
        .SetEase(platform::Ease::OutBounce)
        .OnComplete([this] {
            for (std::size_t i = 0; i < slotsparent.size(); ++i)
                Show(slotsparent, i, true);
        });
}

void RW_Panel::InitializePanel() {
    int chosen = GetMyLastChoosenIndex();
    for (std::size_t i = 0; i < activeSlotFrame.size(); ++i)
        Show(activeSlotFrame, i, static_cast<int>(i) == chosen);
    Show(PricePanels, 1, !isMyBoughtIndexOpen());
    Show(PricePanels, 2, !isMyRWIndexOpen());
    auto manager = KUVO_SceneManager::_instance;
    // Set before the event, so that a listener reading choosenRWIndex gets the new choice.
    manager->choosenRWIndex = chosen;
    manager->rwIndex.Invoke();
}

void RW_Panel::ButtonClicked(int index) {
    switch (index) {
    case 0:
        SetMyLastChoosenIndex(0);
        InitializePanel();
        break;
    case 1:
        BoughtByMoney(1);
        // Runs after a refused purchase as well; the stored choice is then unchanged, so the same
        // slot stays framed.
        InitializePanel();
        break;
    case 2:
        WatchAdsAndGet();
        break;
    default:
        break;
    }
}

void RW_Panel::BoughtByMoney(int index) {
    // A slot already paid for costs nothing more: the choice is stored and the money is left
    // alone.
    if (isMyBoughtIndexOpen()) {
        SetMyLastChoosenIndex(index);
        MyBoughtOpened();
        return;
    }
    if (PrefManager::money() < MoneyPriceValue) {
        if (NotEnoughMoneyEffect) {
            // Off and then on, so an effect still active from an earlier refusal is enabled anew.
            NotEnoughMoneyEffect->SetActive(false);
            NotEnoughMoneyEffect->SetActive(true);
        }
        return;
    }
    PrefManager::money(PrefManager::money() - MoneyPriceValue);
    SetMyLastChoosenIndex(index);
    OpenBoughtEffect();
    MyBoughtOpened();
}

void RW_Panel::OpenBoughtEffect() {
    if (BoughtEffectText)
        BoughtEffectText->text = "-" + std::to_string(MoneyPriceValue);
    if (boughtEffect)
        boughtEffect->SetActive(true);
}

void RW_Panel::WatchAdsAndGet() {
    if (isMyRWIndexOpen()) {
        SetMyLastChoosenIndex(2);
        InitializePanel();
        return;
    }
    // The answer comes later, so the callback tests this reference before it uses the panel.
    platform::Ref<RW_Panel> self(this);
    // The family asked for: a late answer may find the panel opened for another stage's family.
    std::string family = prefkey;
    EAdManager::instance->ShowRewarded(family + "lastIndex_TOOL", [self, family](bool watched) {
        if (self)
            self->afterads(watched, family);
    });
}

void RW_Panel::afterads(bool isrwwatched, const std::string& family) {
    if (!isrwwatched)
        return;
    // Both are stored under the family passed in, since prefkey may have changed while the video
    // ran.
    StoreLastIndex(family, 2);
    StoreRWOpened(family);
    // A video that ends after its tool stage closed the panel keeps the unlock, and tells no other stage.
    if (isActiveAndEnabled() && family == prefkey)
        InitializePanel();
}

int RW_Panel::GetMyLastChoosenIndex() const {
    return ToolChoicePrefs::LastIndex(prefkey).Read();
}
void RW_Panel::SetMyLastChoosenIndex(int index) {
    StoreLastIndex(prefkey, index);
}
bool RW_Panel::isMyBoughtIndexOpen() const {
    return ToolChoicePrefs::BoughtIndex(prefkey).Read() == 1;
}
void RW_Panel::MyBoughtOpened() {
    ToolChoicePrefs::BoughtIndex(prefkey).Write(1);
}
bool RW_Panel::isMyRWIndexOpen() const {
    return ToolChoicePrefs::RWIndex(prefkey).Read() == 1;
}
void RW_Panel::MyRWOpened() {
    StoreRWOpened(prefkey);
}
