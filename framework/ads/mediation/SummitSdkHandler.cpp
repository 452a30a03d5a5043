/*
 * Starts the mediation SDK, links the ad units to the handler's own events and spaces out the
 * first loads. Init subscribes to the SDK's initialized event and waits; that event records
 * whether consent applies, wires the units, starts the loads in the background and then releases
 * Init. Ad revenue from four formats goes through one handler to analytics.
 */
#include "framework/ads/mediation/SummitSdkHandler.h"

#include "framework/ads/BannerAd.h"
#include "framework/ads/RewardedVideoAd.h"
#include "framework/ads/ZorvInterstitialAd.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"

using platform::AdMediation;

platform::Task<> SummitSdkHandler::Init(platform::Transform*) {
    initCompletionSource.emplace();
    auto done = initCompletionSource->GetTask();
    auto& sdk = platform::Sdk::Ads();
    std::weak_ptr<int> alive = alive_;
    // Subscribed before Initialize runs, so the event is caught even if the SDK raises it during
    // that call.
    started_ = sdk.OnSdkInitialized.Add([this, alive](const AdMediation::Configuration& configuration) {
        if (!alive.expired())
            OnSdkInitialized(configuration);
    });
    // The key and the do-not-sell choice are set before Initialize, so they are in place when the
    // SDK starts.
    sdk.SetSdkKey(Settings->summitSdkKey);
    sdk.SetDoNotSell(true);
    sdk.Initialize();
    co_await done;
}

void SummitSdkHandler::OnSdkInitialized(const AdMediation::Configuration& configuration) {
    isConsentAvailable = configuration.consentDialogState == AdMediation::ConsentDialogState::Applies;
    OnInitialized();
}

void SummitSdkHandler::OnInitialized() {
    auto& sdk = platform::Sdk::Ads();
    // Removed on the first event, since a second pass would add the listeners below twice and
    // double every notice.
    sdk.OnSdkInitialized.Remove(started_);
    isSdkInitialized = true;
    if (rewardedVideoAd)
        rewardedVideoAd->OnAvailabilityChanged.Add([this](bool v) { OnRewardedAvailabilityChanged.Invoke(v); });
    if (HasBannerUnit()) {
        bannerAd->OnAdShown.Add([this](float height) { OnBannerLoad(height); });
        bannerAd->OnAdFailed.Add([this] { OnBannerFail(); });
    }
    if (interstitialAd && !_adUnitDetails.InterstitialAdUnit.Value().empty())
        interstitialAd->OnAvailabilityChanged.Add([this](bool v) { OnInterstitialAvailabilityChanged.Invoke(v); });
    std::weak_ptr<int> alive = alive_;
    auto revenue = [this, alive](const std::string& id, const AdMediation::AdInfo& info) {
        if (!alive.expired())
            OnAdRevenuePaidEvent(id, info);
    };
    sdk.interstitial.OnRevenuePaid.Add(revenue);
    sdk.rewarded.OnRevenuePaid.Add(revenue);
    sdk.banner.OnRevenuePaid.Add(revenue);
    sdk.mrec.OnRevenuePaid.Add(revenue);
    // Not awaited, so Init does not wait for the delays between the first loads.
    GameReadyToStart().Forget();
    initCompletionSource->TrySetResult();
}

platform::Task<> SummitSdkHandler::GameReadyToStart() {
    std::weak_ptr<int> alive = alive_;
    if (interstitialAd && !_adUnitDetails.InterstitialAdUnit.Value().empty())
        interstitialAd->AutoFetch();
    if (HasBannerUnit()) {
        // The delays add up: the interstitial loads at once, the banner after 0.25 and the
        // rewarded video after 1.25, or after 1.0 when there is no banner unit.
        co_await platform::Delay(0.25);
        // The handler may be destroyed while the coroutine is suspended, so the token is tested
        // after each delay, before any member is used.
        if (alive.expired())
            co_return;
        InitializeBanner();
    }
    if (rewardedVideoAd && !_adUnitDetails.RewardedVideoAdUnit.Value().empty()) {
        co_await platform::Delay(1.0);
        if (alive.expired())
            co_return;
        rewardedVideoAd->AutoFetch();
    }
}

void SummitSdkHandler::SetConsent(bool consent) {
    platform::Sdk::Ads().SetHasUserConsent(consent);
}

void SummitSdkHandler::ShowMediationDebugger() {
    platform::Sdk::Ads().ShowMediationDebugger();
}

void SummitSdkHandler::OnAdRevenuePaidEvent(const std::string& adUnitId, const AdMediation::AdInfo& adInfo) {
    ZorvAnalytics->OnSummitImpressionTracked(adInfo.revenue, adInfo.networkName, adUnitId, adInfo.format,
                                             adInfo.placement, GetExtraImpressionParams(adInfo.format));
}
