/*
 * Pays the win panel's gained gold into the stored money through a burst of flying coins.
 * StartCoin, called directly or half a second after MultiplierClicked, locks the payout and runs
 * Burst; each coin then lowers the panel's figure on leaving and pays its share in Arrived. The
 * arrival that reaches the threshold settles the remainder and starts Completion. The paying_ flag
 * holds until OnEnable resets it for the next opening.
 */
#include "game/ui/CoinSlider.h"

#include <algorithm>
#include <cmath>

#include "game/services/HapticMngr.h"
#include "game/services/PrefManager.h"
#include "game/services/Saturating.h"
#include "game/ui/WinPanelScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"

using KUVO::PrefManager;
using KUVO::SaturatingAdd;

namespace {
const std::string kStartCoin = "StartCoin";

// Needs a WinPanelScript on the same object; the reference lets callers change the panel's own
// figure.
int& Gained(CoinSlider& slider) {
    return slider.GetComponent<WinPanelScript>()->GainedGoldValue;
}
} // namespace

void CoinSlider::OnEnable() {
    changeLevel = false;
    index = 0;
    paying_ = false;
    // Drops a start still pending from an earlier opening, which would otherwise pay in this one.
    CancelInvoke(kStartCoin);
    int base = GetComponent<WinPanelScript>()->GetGainedMoneyValue();
    lastgoldvalue = SaturatingAdd(PrefManager::money(), base);
    Refresh();
}

void CoinSlider::Refresh() {
    if (coinTextinPanel)
        coinTextinPanel->text = std::to_string(Gained(*this));
}

void CoinSlider::MultiplierClicked(int newGold) {
    if (paying_)
        return;
    Gained(*this) = newGold;
    lastgoldvalue = SaturatingAdd(newGold, PrefManager::money());
    Refresh();
    Invoke(kStartCoin, 0.5, [this] { StartCoin(); });
}

void CoinSlider::StartCoin() {
    if (paying_)
        return;
    paying_ = true;
    // A direct start during the half-second wait makes the delayed one needless.
    CancelInvoke(kStartCoin);
    if (ButtonClaim)
        ButtonClaim->SetActive(false);
    if (auto panel = GetComponent<WinPanelScript>(); panel && panel->multiplierChoose)
        panel->multiplierChoose->SetActive(false);
    Burst();
}

void CoinSlider::Burst() {
    int count = std::max(1, CoinCountSpawned);
    // Fixed before the coins fly, because the panel's figure falls as they leave. With 103 gold
    // and 10 coins each share is 10 and 3 are left over; with 7 gold each share is 0 and the
    // settlement pays all 7.
    amount_ = Gained(*this);
    paid_ = 0;
    int share = amount_ / count;
    // Read once before any coin lands, so overlapping pulses return to the same scale instead of
    // growing.
    platform::Vector3 restScale = EffectON && EffectObject ? EffectObject->localScale() : platform::Vector3(1, 1, 1);
    platform::Vector3 center = coinGenerateCenter ? coinGenerateCenter->position() : transform()->position();
    platform::Vector3 destination = CoinMovePos ? CoinMovePos->position() : center;
    for (int i = 0; i < count; ++i) {
        // A random distance and angle around the centre: d = 200 at 90 degrees puts the coin 200
        // to the right.
        float d = platform::Random::Range(100.0f, Radius);
        float a = platform::Random::value() * 360.0f * platform::Mathf::Deg2Rad;
        auto* coin = platform::Instantiate(CoinIcon, transform());
        coin->transform()->SetPosition(center);
        platform::Ref<platform::GameObject> coinRef(coin);
        float returnDelay = DelayBetweenEffects * static_cast<float>(i / count);
        platform::DOMove(coin->transform(), center + platform::Vector3(d * std::sin(a), d * std::cos(a), 0), 0.2f)
            .SetDelay(static_cast<float>(i) * 0.01f)
            .OnComplete([this, coinRef, share, destination, returnDelay, restScale] {
                Gained(*this) -= share;
                Refresh();
                platform::DOMove(coinRef->transform(), destination, 0.2f)
                    .SetDelay(returnDelay)
                    .OnComplete([this, coinRef, share, restScale] { Arrived(coinRef.Get(), share, restScale); });
            });
    }
}

void CoinSlider::Pay(int coins) {
    // Caps the payment at what is still owed, so a coin landing after the settlement pays nothing.
    coins = std::min(coins, amount_ - paid_);
    if (coins <= 0)
        return;
    paid_ += coins;
    PrefManager::money(SaturatingAdd(PrefManager::money(), coins));
}

void CoinSlider::Arrived(platform::GameObject* coin, int share, const platform::Vector3& restScale) {
    Pay(share);
    Refresh();
    KUVO::HapticMngr::HapticMedium();
    platform::Destroy(coin);
    if (EffectON && EffectObject) {
        auto* effect = EffectObject.Get();
        platform::DOScale(effect, restScale * 1.2f, 0.05f).SetEase(effectcurve).OnComplete([effect, restScale] {
            effect->SetLocalScale(restScale);
        });
    }
    ++index;
    // With 10 coins the ninth arrival settles: 90 of 103 are paid, so Pay adds the last 13. The
    // tenth then finds nothing owed.
    if (index >= std::max(1, CoinCountSpawned) - 1) {
        // Tested before it is set, so only the first arrival to get here starts Completion.
        if (!changeLevel)
            StartCoroutine(Completion());
        changeLevel = true;
        // What the shares left over, added to the money as it is now: coins earned meanwhile stay.
        Pay(amount_ - paid_);
        lastgoldvalue = PrefManager::money();
        Refresh();
        blackEffect.Invoke();
    }
}

platform::Routine CoinSlider::Completion() {
    co_await platform::WaitForSecondsRealtime{0.6};
    changeLevel = true;
    onComplete.Invoke();
}
