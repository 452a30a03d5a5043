/*
 * Sells two upgrades, each for money or, at chosen levels, for a rewarded video. Both run the same
 * private steps on a Slot, a bundle of references to one upgrade's members, so a Slot passed by
 * value still writes to the component. A press goes through Buy, which either pays and calls
 * Upgraded or calls WatchVideo, whose answer reaches Upgraded through AfterVideo. Upgraded stores
 * the new level, and Initialize works out price, cover and offer from it. OpenAnim refreshes
 * before it counts the opening, and that order decides how long a video offer lasts.
 */
#include "game/meta/UpgradeManager.h"

#include <algorithm>

#include "game/services/EAdManager.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/services/UpgradePrefs.h"
#include "game/ui/SetShown.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/input/Input.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"

using KUVO::PrefManager;
using KUVO::SetShown;

platform::Ref<UpgradeManager> UpgradeManager::_instance;

namespace {
// The comma operator makes the registration part of an initialiser, so it runs with the static
// initialisation. The hook empties the static reference at engine shutdown.
const bool resetRegistered = (platform::Engine::OnShutdown([] { UpgradeManager::_instance = nullptr; }), true);

void SetText(const platform::Ref<platform::Text>& text, int value) {
    if (text)
        text->text = std::to_string(value);
}

// Gives null for a missing parent or too few children, so callers can treat an incomplete scene
// object as no object.
platform::Ref<platform::GameObject> Child(const platform::Ref<platform::GameObject>& parent, int index) {
    if (!parent || parent->transform()->childCount() <= index)
        return nullptr;
    return platform::Ref<platform::GameObject>(parent->transform()->GetChild(index)->gameObject());
}
} // namespace

void UpgradeManager::Awake() {
    _instance = this;
}

void UpgradeManager::Start() {
    for (int n : {1, 2}) {
        auto button = Child(Upgrade(n).parent, 0);
        auto* clicks = button ? button->GetComponent<platform::Button>().Get() : nullptr;
        if (!clicks)
            continue;
        // The listener tests this reference at each press, since the button's event may outlive
        // the component.
        platform::Ref<UpgradeManager> self(this);
        clicks->onClick.Add([self, n] {
            if (self)
                n == 1 ? self->Upgrade1() : self->Upgrade2();
        });
    }
    CheckUpgradePrices();
}

void UpgradeManager::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::L)) {
        PrefManager::money(KUVO::SaturatingAdd(PrefManager::money(), 1000));
        CheckUpgradePrices();
    }
}

// Any n other than 1 gives the second upgrade. The lambdas capture nothing, so they convert to the
// plain function pointers level and store; level reads the stored value anew at each call.
UpgradeManager::Slot UpgradeManager::Upgrade(int n) {
    if (n == 1)
        return Slot{1,
                    Upgrade1Parent,
                    Upgrade1PriceText,
                    Upgrade1ValueText,
                    Upgrade1PriceText_Deactive,
                    Upgrade1ValueText_Deactive,
                    Upgrade1Particle,
                    Upgrade1Prices,
                    RWPlacesforUPGR1,
                    moneyiconforUPGR1,
                    adsiconforUPGR1,
                    RWtimeCounterUPGR1,
                    RWtimeforUPGR1,
                    Upgraded1,
                    [] { return UpgradePrefs::Upgrade1Value(); },
                    [](int v) { UpgradePrefs::Upgrade1Value(v); }};
    return Slot{2,
                Upgrade2Parent,
                Upgrade2PriceText,
                Upgrade2ValueText,
                Upgrade2PriceText_Deactive,
                Upgrade2ValueText_Deactive,
                Upgrade2Particle,
                Upgrade2Prices,
                RWPlacesforUPGR2,
                moneyiconforUPGR2,
                adsiconforUPGR2,
                RWtimeCounterUPGR2,
                RWtimeforUPGR2,
                Upgraded2,
                [] { return UpgradePrefs::Upgrade2Value(); },
                [](int v) { UpgradePrefs::Upgrade2Value(v); }};
}

void UpgradeManager::OpenAnim() {
    SetShown(Upgrade1Parent, true);
    SetShown(Upgrade2Parent, true);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform())) {
        // Ends a closing slide still under way, whose completion would hide the two parents shown
        // just above.
        platform::DOKill(rect);
        platform::DOAnchorPosY(rect, -188, 0.4f).SetEase(platform::Ease::OutBounce);
    }
    // The refresh must come before the count. An offer set in Start still has counter 0; counted
    // first, it would reach 1 and the refresh would withdraw it before the player saw it.
    CheckUpgradePrices();
    CheckRWsTheOpening();
}

void UpgradeManager::CloseAnim() {
    auto* rect = dynamic_cast<platform::RectTransform*>(transform());
    if (!rect)
        return;
    platform::DOKill(rect);
    platform::Ref<UpgradeManager> self(this);
    platform::DOAnchorPosY(rect, -1250, 0.2f).OnComplete([self] {
        if (!self)
            return;
        SetShown(self->Upgrade1Parent, false);
        SetShown(self->Upgrade2Parent, false);
    });
}

// Counts an opening that shows a video offer. The first one raises the counter from 0 to 1, so the
// next Initialize turns the offer off and the same level is sold for money. The counter then stays
// at 1 until Upgraded sets it to 0.
void UpgradeManager::CheckRWsTheOpening() {
    for (int n : {1, 2}) {
        auto slot = Upgrade(n);
        if (slot.rwTime)
            ++slot.counter;
    }
}

int UpgradeManager::PriceAt(const std::vector<int>& prices, int level) {
    // The empty test comes first because clamp needs an upper bound that is not below 0. With
    // prices {100, 200, 300}, level 1 costs 200, while level 7 is clamped to index 2 and costs
    // 300.
    if (prices.empty())
        return 0;
    int last = static_cast<int>(prices.size()) - 1;
    return prices[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

int UpgradeManager::Price(const Slot& slot) {
    return PriceAt(slot.prices, slot.level());
}

int UpgradeManager::GetUpgrade1PRice() const {
    return PriceAt(Upgrade1Prices, UpgradePrefs::Upgrade1Value());
}

int UpgradeManager::GetUpgrade2Price() const {
    return PriceAt(Upgrade2Prices, UpgradePrefs::Upgrade2Value());
}

bool UpgradeManager::IsVideoLevel(const std::vector<int>& rwPlaces, int level) {
    return std::find(rwPlaces.begin(), rwPlaces.end(), level) != rwPlaces.end();
}

bool UpgradeManager::IsRWTime(const Slot& slot) {
    return IsVideoLevel(slot.rwPlaces, slot.level());
}

bool UpgradeManager::isRWTimeForUPGR1() const {
    return IsVideoLevel(RWPlacesforUPGR1, UpgradePrefs::Upgrade1Value());
}

bool UpgradeManager::isRWTimeForUPGR2() const {
    return IsVideoLevel(RWPlacesforUPGR2, UpgradePrefs::Upgrade2Value());
}

void UpgradeManager::CheckUpgradePrices() {
    InitializeUpgrade1();
    InitializeUpgrade2();
}

void UpgradeManager::InitializeUpgrades() {
    CheckUpgradePrices();
}

void UpgradeManager::InitializeUpgrade1() {
    Initialize(Upgrade(1));
}

void UpgradeManager::InitializeUpgrade2() {
    Initialize(Upgrade(2));
}

void UpgradeManager::Initialize(Slot slot) {
    slot.rwTime = IsRWTime(slot) && slot.counter == 0;
    // With no prices there is nothing to pay: the upgrade is not for sale.
    bool affordable = !slot.prices.empty() && PrefManager::money() >= Price(slot);
    // The cover stays off during a video offer, since the money does not matter then.
    SetShown(Child(slot.parent, 1), !slot.rwTime && !affordable);
    ShowType(slot, slot.rwTime);
    // The label is one above the stored level: a stored 0 shows 1.
    int level = KUVO::SaturatingAdd(slot.level(), 1);
    SetText(slot.valueText, level);
    SetText(slot.valueTextDeactive, level);
    SetText(slot.priceText, Price(slot));
    SetText(slot.priceTextDeactive, Price(slot));
}

void UpgradeManager::showTypeofUPGR1(bool RWtime) {
    ShowType(Upgrade(1), RWtime);
}

void UpgradeManager::showTypeofUPGR2(bool RWtime) {
    ShowType(Upgrade(2), RWtime);
}

void UpgradeManager::ShowType(Slot slot, bool rwTime) {
    SetShown(slot.moneyIcon, !rwTime);
    if (slot.priceText)
        slot.priceText->SetEnabled(!rwTime);
    SetShown(slot.adsIcon, rwTime);
}

void UpgradeManager::Upgrade1() {
    Buy(Upgrade(1));
}

void UpgradeManager::Upgrade2() {
    Buy(Upgrade(2));
}

void UpgradeManager::Buy(Slot slot) {
    if (slot.rwTime) {
        WatchVideo(slot.n);
        return;
    }
    // The money is tested here, not only by the cover: a second tap before the cover shows pays nothing.
    int price = Price(slot);
    if (slot.prices.empty() || PrefManager::money() < price)
        return;
    PrefManager::money(PrefManager::money() - price);
    Upgraded(slot);
}

void UpgradeManager::RWUPGR1() {
    WatchVideo(1);
}

void UpgradeManager::RWUPGR2() {
    WatchVideo(2);
}

void UpgradeManager::WatchVideo(int n) {
    platform::Ref<UpgradeManager> self(this);
    // The slot is built only when the answer arrives, and after the test of self, because its
    // references point into the component.
    EAdManager::instance->ShowRewarded("UPGRADE" + std::to_string(n), [self, n](bool watched) {
        if (self)
            self->AfterVideo(self->Upgrade(n), watched);
    });
}

void UpgradeManager::afterRWUPGR1(bool isrwwatched) {
    AfterVideo(Upgrade(1), isrwwatched);
}

void UpgradeManager::afterRWUPGR2(bool isrwwatched) {
    AfterVideo(Upgrade(2), isrwwatched);
}

void UpgradeManager::AfterVideo(Slot slot, bool watched) {
    // Only while the video is still what the button offers (a second answer finds the level already given).
    if (watched && slot.rwTime)
        Upgraded(slot);
}

void UpgradeManager::Upgraded(Slot slot) {
    // Level, offer and counter change before the animation, so the refresh at its end reads the
    // new level and can make a new offer.
    slot.store(KUVO::SaturatingAdd(slot.level(), 1));
    slot.rwTime = false;
    slot.counter = 0;
    if (auto button = Child(slot.parent, 0)) {
        auto* t = button->transform();
        // A press during the last effect starts from the button's rest scale.
        platform::DOKill(t, true);
        platform::Ref<UpgradeManager> self(this);
        platform::DOScale(t, t->localScale() + platform::Vector3(0.1f, 0.1f, 0.1f), 0.1f)
            .SetEase(ButtonEffect)
            .OnComplete([self] {
                if (self)
                    self->CheckUpgradePrices();
            });
    } else {
        // With no button to animate there is no completion to wait for, so the refresh runs at
        // once.
        CheckUpgradePrices();
    }
    if (slot.particle)
        slot.particle->Play();
    slot.upgraded.Invoke();
}
