/*
 * Runs one interstitial unit on the mediation SDK. Fetch asks for an ad; the loaded event stops
 * the back-off, and a failure restarts it when autofetch is on. Show opens the show in the base
 * class, passes it to the SDK and arms a timer. The hidden event ends the show as displayed, while
 * the timer ends one that never reached the screen as not displayed.
 */
#include "framework/ads/SummitSdkInterstitial.h"

#include "framework/analytics/ZorvAnalytics.h"
#include "platform/base/Time.h"
#include "platform/data/TextForms.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"

using platform::AdMediation;

SummitSdkInterstitial::SummitSdkInterstitial(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit,
                                             bool autofetch, std::shared_ptr<ExpBackoff> backoff)
    : ZorvInterstitialAd(std::move(zorvAnalytics), std::move(adUnit), autofetch), _backoff(std::move(backoff)) {
    RegisterEvents();
    _backoff->Init([this] { Fetch(); }, {}, "Fetch");
}

void SummitSdkInterstitial::RegisterEvents() {
    Log("RegisterEvents");
    auto& events = platform::Sdk::Ads().interstitial;
    std::weak_ptr<int> alive = alive_;
    // Fits member functions without arguments to events that carry different ones: the inner
    // lambda drops the arguments and calls the member only while the unit is alive.
    auto guarded = [this, alive](auto fn) {
        return [this, alive, fn](auto&&...) {
            if (!alive.expired())
                (this->*fn)();
        };
    };
    handles_[0] = events.OnLoaded.Add([this, alive](const std::string&, const AdMediation::AdInfo&) {
        if (alive.expired())
            return;
        _backoff->Stop();
        OnAdLoadedCallback();
    });
    handles_[1] = events.OnLoadFailed.Add(guarded(&SummitSdkInterstitial::OnLoadFailed));
    handles_[2] = events.OnDisplayed.Add([this, alive](const std::string&, const AdMediation::AdInfo&) {
        if (alive.expired())
            return;
        // Keeps the show timer from ending an ad that is already on screen.
        shown = true;
        _zorvAnalytics->OnInterstitialShown(placement);
    });
    handles_[3] = events.OnDisplayFailed.Add(guarded(&SummitSdkInterstitial::OnAdExpiredCallback));
    handles_[4] = events.OnHidden.Add(guarded(&SummitSdkInterstitial::OnAdClosedCallback));
    handles_[5] = events.OnClicked.Add(guarded(&SummitSdkInterstitial::OnAdClickedCallback));
}

void SummitSdkInterstitial::UnregisterEvents() {
    ZorvInterstitialAd::UnregisterEvents();
    auto& events = platform::Sdk::Ads().interstitial;
    // The indexes must match those in RegisterEvents, or a handle is passed to an event it does
    // not belong to.
    events.OnLoaded.Remove(handles_[0]);
    events.OnLoadFailed.Remove(handles_[1]);
    events.OnDisplayed.Remove(handles_[2]);
    events.OnDisplayFailed.Remove(handles_[3]);
    events.OnHidden.Remove(handles_[4]);
    events.OnClicked.Remove(handles_[5]);
}

void SummitSdkInterstitial::Destroy() {
    // A retry still pending would load the destroyed unit.
    _backoff->Stop();
    ZorvInterstitialAd::Destroy();
}

void SummitSdkInterstitial::OnLoadFailed() {
    if (autoFetch)
        _backoff->Restart().Forget();
    OnAdFailedCallback();
}

void SummitSdkInterstitial::Fetch() {
    ZorvInterstitialAd::Fetch();
    platform::Sdk::Ads().LoadInterstitial(AdUnit);
}

// Asks the SDK directly, so the answer can differ from isLoaded(), which follows the callbacks.
bool SummitSdkInterstitial::IsLoaded() const {
    return platform::Sdk::Ads().IsInterstitialReady(AdUnit);
}

bool SummitSdkInterstitial::Show(const std::string& showPlacement, Completion onComplete) {
    // On refusal the base class has already answered the callback with false.
    if (!ZorvInterstitialAd::Show(showPlacement, std::move(onComplete)))
        return false;
    // The show is already open at this point. If the SDK has no ad ready, nothing is displayed,
    // and the caller gets false from the timer 3 s later.
    if (platform::Sdk::Ads().IsInterstitialReady(AdUnit))
        platform::Sdk::Ads().ShowInterstitial(AdUnit, showPlacement);
    else
        OnLoadFailed();
    StartShowTimer();
    return true;
}

void SummitSdkInterstitial::StartShowTimer() {
    std::weak_ptr<int> alive = alive_;
    platform::TaskScheduler::AddTimer(
        platform::Time::time + ShowTimeout, false,
        [this, alive, serial = ShowSerial()] {
            // The serial moves at both the start and the end of a show. A timer armed at serial 5
            // is stale once the show closes (6), and stays so when the next one opens (7).
            if (alive.expired() || serial != ShowSerial())
                return;
            Log("Interstitial show timeout: " + platform::FormatBool(!shown));
            if (shown)
                return;
            Log("Interstitial forced to complete after timeout");
            Complete(false);
        },
        {}, nullptr);
}
