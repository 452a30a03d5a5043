/*
 * Tracks a banner's shown and loaded flags and passes load, failure and click reports on as
 * events. Show and Hide here only set the flag and log.
 */
#include "framework/ads/BannerAd.h"

#include "framework/analytics/ZorvAnalytics.h"
#include "framework/common/ZorvLog.h"
#include "platform/data/TextForms.h"

void BannerAd::Show() {
    IsShowing = true;
    Log("Show");
}

void BannerAd::Hide() {
    IsShowing = false;
    Log("Hide");
}

void BannerAd::Destroy() {
    IsShowing = false;
    IsLoaded = false;
    Log("Destroy");
    // Drops the subscribers too, so later callbacks reach nobody until someone subscribes again.
    UnregisterEvents();
}

void BannerAd::UnregisterEvents() {
    Log("UnregisterEvents");
    OnAdShown.Clear();
    OnAdClicked.Clear();
    OnAdFailed.Clear();
}

void BannerAd::OnAdLoadedCallback(float height) {
    IsLoaded = true;
    Log("OnAdLoadedCallback, height: " + platform::FormatFloat(height));
    // OnAdShown is raised by a load, whether or not IsShowing is set. Each load, the first
    // included, also counts as a refresh in analytics.
    OnAdShown.Invoke(height);
    _zorvAnalytics->OnBannerRefresh();
}

void BannerAd::OnAdFailedCallback(const std::string& error) {
    IsLoaded = false;
    Log("OnAdFailedCallback, error: " + error);
    OnAdFailed.Invoke();
}

void BannerAd::OnAdClickedCallback() {
    Log("OnAdClickedCallback");
    OnAdClicked.Invoke();
}

void BannerAd::Log(const std::string& message) const {
    ZorvLog::Log(TAG, "BannerAd - Mediation: " + Mediation() + " - AdUnit: " + AdUnit + " - " + message);
}
