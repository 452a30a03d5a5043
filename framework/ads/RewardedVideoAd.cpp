/*
 * Keeps the state of one rewarded-video unit without calling an ad SDK itself: a derived class
 * makes the real requests and reports results through the protected callbacks. A load runs from
 * Fetch to the loaded or failed callback. A show runs from Show to Complete, which hands over the
 * result and asks for the next load. The stored completion doubles as the showing flag, so
 * clearing it ends the show.
 */
#include "framework/ads/RewardedVideoAd.h"

#include "framework/analytics/ZorvAnalytics.h"
#include "framework/common/ZorvLog.h"
#include "platform/base/Time.h"
#include "platform/data/TextForms.h"

RewardedVideoAd::RewardedVideoAd(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string mediationName,
                                 std::string adUnitId, bool autofetchEnabled, std::shared_ptr<ExpBackoff> expBackoff)
    : adUnit(std::move(adUnitId)), mediation(std::move(mediationName)), autofetch(autofetchEnabled),
      _zorvAnalytics(std::move(zorvAnalytics)), backoff(std::move(expBackoff)) {
    ZorvLog::Log(TAG, "Creating an rewarded video for ad unit " + adUnit);
    // Fetch is virtual, so a retry reaches the derived class's load request. The lambda holds a
    // plain this, so the back-off must be stopped before the unit goes away.
    backoff->Init([this] { Fetch(); }, {}, "Fetch");
}

void RewardedVideoAd::setLoaded(bool value) {
    if (_isLoaded == value)
        return;
    _isLoaded = value;
    OnAvailabilityChanged.Invoke(value);
}

void RewardedVideoAd::Fetch() {
    Log("Fetch");
    setLoaded(false);
    isFetching = true;
    requestedTime = platform::Time::time;
}

void RewardedVideoAd::AutoFetch() {
    if (autofetch)
        Fetch();
    else
        Log("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

bool RewardedVideoAd::Show(const std::string& showPlacement, const ParameterMap& showExtras, Completion onComplete) {
    // Callbacks left waiting here would fire at some later, unrelated reward.
    if (!_isLoaded || IsShowing()) {
        if (onComplete)
            onComplete(false);
        return false;
    }
    extras = showExtras;
    placement = showPlacement;
    // A missing callback becomes a no-op, because an empty one would make IsShowing false and
    // Complete return without loading the next video.
    completion_ = onComplete ? std::move(onComplete) : Completion([](bool) {});
    setLoaded(false);
    hasReceivedReward = false;
    return true;
}

void RewardedVideoAd::Complete(bool rewarded) {
    // A second ending of the same show stops here, so the result is reported once and one load
    // follows.
    if (!completion_)
        return;
    // The member is cleared before the call, so IsShowing is already false inside the callback.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    hasReceivedReward = rewarded;
    completion(rewarded);
    if (rewarded)
        _zorvAnalytics->OnRewardedComplete(placement);
    AutoFetch();
}

void RewardedVideoAd::Destroy() {
    Log("Destroy");
    // A retry still pending would load the destroyed unit.
    backoff->Stop();
    UnregisterEvents();
}

void RewardedVideoAd::UnregisterEvents() {
    Log("UnregisterEvents");
    completion_ = nullptr;
    OnAvailabilityChanged.Clear();
    OnAdFailed.Clear();
}

void RewardedVideoAd::OnAdLoadedCallback() {
    // Measured from the last Fetch: requested at 10 and loaded at 12.5 gives 2.5.
    adLoadedTime = platform::Time::time - requestedTime;
    Log("OnAdLoadedCallback Load Time: " + platform::FormatDouble(adLoadedTime));
    setLoaded(true);
    backoff->Stop();
    isFetching = false;
}

void RewardedVideoAd::OnAdFailedCallback(const std::string& message) {
    Log("OnAdFailedCallback, error: " + message);
    isFetching = false;
    if (autofetch)
        backoff->Restart().Forget();
    OnAdFailed.Invoke();
}

void RewardedVideoAd::OnAdFailedToPlayCallback(const std::string& error) {
    Log("OnAdFailedToPlayCallback, error: " + error);
    Complete(false);
}

void RewardedVideoAd::OnAdShownCallback() {
    _zorvAnalytics->OnRewardedShown(placement, {});
}

void RewardedVideoAd::OnAdReceivedRewardCallback() {
    Log("OnAdReceivedRewardCallback");
    // The reward is only noted here; the close callback ends the show and passes this flag on, so
    // the reward has to arrive before the close.
    hasReceivedReward = true;
}

void RewardedVideoAd::OnAdClosedCallback() {
    Log("OnAdClosedCallback");
    Complete(hasReceivedReward);
}

void RewardedVideoAd::Log(const std::string& message) const {
    ZorvLog::Log(TAG, "RewardedVideoAd - Mediation: " + mediation + " - AdUnit: " + adUnit + " - " + message);
}
