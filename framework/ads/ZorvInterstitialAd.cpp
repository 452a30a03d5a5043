/*
 * Holds the state of an interstitial unit apart from any SDK: whether an ad is loaded, plus the
 * callback and serial number of the running show. Derived classes make the real requests and
 * report back through the protected callbacks. Show opens a show by storing its callback; Complete
 * closes it, reports the result and asks for the next ad.
 */
#include "framework/ads/ZorvInterstitialAd.h"

#include "framework/common/ZorvLog.h"

ZorvInterstitialAd::ZorvInterstitialAd(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit, bool autofetch)
    : AdUnit(std::move(adUnit)), autoFetch(autofetch), _zorvAnalytics(std::move(zorvAnalytics)) {
    ZorvLog::Log(TAG, "Creating an interstitial for ad unit " + AdUnit);
}

void ZorvInterstitialAd::setLoaded(bool value) {
    if (_isLoaded == value)
        return;
    _isLoaded = value;
    OnAvailabilityChanged.Invoke(value);
}

void ZorvInterstitialAd::Fetch() {
    Log("Fetch");
    setLoaded(false);
}

void ZorvInterstitialAd::AutoFetch() {
    if (autoFetch)
        Fetch();
    else
        Log("AUTOFETCH IS DISABLED. IF THIS IS FOR TEST PURPOSES, IGNORE THIS MESSAGE");
}

bool ZorvInterstitialAd::Show(const std::string& showPlacement, Completion onComplete) {
    if (IsShowing()) {
        if (onComplete)
            onComplete(false);
        return false;
    }
    ++serial_;
    shown = false;
    // IsShowing tests this function, so a missing callback is replaced by a no-op; otherwise the
    // show would count as already over.
    completion_ = onComplete ? std::move(onComplete) : Completion([](bool) {});
    placement = showPlacement;
    Log("Show");
    return true;
}

void ZorvInterstitialAd::Complete(bool displayed) {
    if (!completion_)
        return;
    auto completion = std::move(completion_);
    completion_ = nullptr;
    // Raised here as well as in Show, so a timer also goes stale between two shows.
    ++serial_;
    setLoaded(false);
    completion(displayed);
    AutoFetch();
}

void ZorvInterstitialAd::Destroy() {
    Log("Destroy");
    UnregisterEvents();
}

void ZorvInterstitialAd::UnregisterEvents() {
    Log("UnregisterEvents");
    // With the callback gone, a late Complete returns at once and cannot start a load on a
    // destroyed unit.
    completion_ = nullptr;
    OnAdClicked.Clear();
    OnAvailabilityChanged.Clear();
    OnAdFailed.Clear();
}

void ZorvInterstitialAd::OnAdLoadedCallback() {
    Log("OnAdLoadedCallback");
    setLoaded(true);
}

void ZorvInterstitialAd::OnAdFailedCallback() {
    Log("OnAdFailedCallback");
    OnAdFailed.Invoke();
}

// Asks for a new ad but leaves a running show open; only Complete ends it.
void ZorvInterstitialAd::OnAdExpiredCallback() {
    Log("OnAdExpiredCallback");
    AutoFetch();
}

void ZorvInterstitialAd::OnAdClosedCallback() {
    Log("OnAdClosedCallback");
    Complete(true);
}

void ZorvInterstitialAd::OnAdClickedCallback() {
    Log("OnAdClickedCallback");
    OnAdClicked.Invoke();
}

void ZorvInterstitialAd::Log(const std::string& message) const {
    ZorvLog::Log(TAG, "InterstitialAd - Mediation: " + Mediation() + " - AdUnit: " + AdUnit + " - " + message);
}
