/*
 * Binds a rewarded-video unit to the mediation SDK. Handlers added in the constructor pass SDK
 * events to the base class callbacks, which keep the loaded, reward and completion state. The
 * Fetch and Show overrides update that state first and then make the matching SDK request. The
 * hidden event ends a show with the reward noted so far, and a failed display ends it as not
 * rewarded.
 */
#include "framework/ads/SummitSdkRewarded.h"

#include "platform/sdk/Sdk.h"

using platform::AdMediation;

SummitSdkRewarded::SummitSdkRewarded(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string mediation,
                                     std::string adUnit, bool autofetch, std::shared_ptr<ExpBackoff> expBackoff)
    : RewardedVideoAd(std::move(zorvAnalytics), std::move(mediation), std::move(adUnit), autofetch,
                      std::move(expBackoff)) {
    RegisterEvents();
}

void SummitSdkRewarded::RegisterEvents() {
    Log("RegisterEvents");
    auto& events = platform::Sdk::Ads().rewarded;
    std::weak_ptr<int> alive = alive_;
    // Lets one wrapper serve events with different argument lists by dropping the arguments;
    // handlers that need the error text are written out below instead.
    auto guarded = [this, alive](auto fn) {
        return [this, alive, fn](auto&&...) {
            if (!alive.expired())
                (this->*fn)();
        };
    };
    handles_[0] = events.OnLoaded.Add(guarded(&SummitSdkRewarded::OnAdLoadedCallback));
    handles_[1] = events.OnLoadFailed.Add([this, alive](const std::string&, const AdMediation::ErrorInfo& error) {
        if (!alive.expired())
            OnAdFailedCallback("SummitSdk.RewardedVideo is failed. ErrorCode: " + error.ToString());
    });
    handles_[2] = events.OnDisplayFailed.Add(
        [this, alive](const std::string&, const AdMediation::ErrorInfo& error, const AdMediation::AdInfo&) {
            if (!alive.expired())
                OnAdFailedToPlayCallback(error.ToString());
        });
    handles_[3] = events.OnDisplayed.Add(guarded(&SummitSdkRewarded::OnAdShownCallback));
    handles_[4] = events.OnReceivedReward.Add(guarded(&SummitSdkRewarded::OnAdReceivedRewardCallback));
    handles_[5] = events.OnHidden.Add(guarded(&SummitSdkRewarded::OnAdClosedCallback));
}

void SummitSdkRewarded::UnregisterEvents() {
    RewardedVideoAd::UnregisterEvents();
    auto& events = platform::Sdk::Ads().rewarded;
    events.OnLoaded.Remove(handles_[0]);
    events.OnLoadFailed.Remove(handles_[1]);
    events.OnDisplayFailed.Remove(handles_[2]);
    events.OnDisplayed.Remove(handles_[3]);
    events.OnReceivedReward.Remove(handles_[4]);
    events.OnHidden.Remove(handles_[5]);
}

void SummitSdkRewarded::Fetch() {
    // The base call goes first, so the unit is marked as not loaded and the request time is taken
    // before the SDK can answer.
    RewardedVideoAd::Fetch();
    platform::Sdk::Ads().LoadRewarded(adUnit);
}

bool SummitSdkRewarded::IsLoaded() const {
    return platform::Sdk::Ads().IsRewardedReady(adUnit);
}

bool SummitSdkRewarded::Show(const std::string& showPlacement, const ParameterMap& showExtras, Completion onComplete) {
    // Show in the base class checks its own loaded flag, not the SDK's readiness. When it refuses,
    // it has already run the callback with false, so nothing more is owed to the caller.
    if (!RewardedVideoAd::Show(showPlacement, showExtras, std::move(onComplete)))
        return false;
    // Placement and completion are stored by now, so an event raised during this call finds the
    // show open.
    platform::Sdk::Ads().ShowRewarded(adUnit, showPlacement);
    return true;
}
