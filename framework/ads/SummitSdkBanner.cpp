/*
 * Connects one banner unit to the mediation SDK. SDK events come in through handlers added at
 * construction, and create, show, hide, refresh and destroy requests go out under the ad unit id.
 * The background turns opaque when the banner is both loaded and showing, whichever comes last,
 * and is cleared on a failed load or a hide.
 */
#include "framework/ads/SummitSdkBanner.h"

#include "platform/sdk/Sdk.h"

using platform::AdMediation;

SummitSdkBanner::SummitSdkBanner(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit)
    : BannerAd(std::move(zorvAnalytics), std::move(adUnit)) {
    RegisterEvents();
}

void SummitSdkBanner::RegisterEvents() {
    Log("RegisterEvents");
    auto& events = platform::Sdk::Ads().banner;
    // The handlers hold only a weak pointer to a token owned by the unit. Once the unit is gone
    // the token has expired, and they return before using this.
    std::weak_ptr<int> alive = alive_;
    loaded_ = events.OnLoaded.Add([this, alive](const std::string&, const AdMediation::AdInfo&) {
        if (alive.expired())
            return;
        auto& sdk = platform::Sdk::Ads();
        // The height is scaled by the screen density before it is reported: 50 at density 3 gives
        // 150.
        OnAdLoadedCallback(sdk.GetAdaptiveBannerHeight(-1) * sdk.GetScreenDensity());
        if (IsShowing)
            SetBackground(true);
    });
    failed_ = events.OnLoadFailed.Add([this, alive](const std::string&, const AdMediation::ErrorInfo& error) {
        if (alive.expired())
            return;
        SetBackground(false);
        OnAdFailedCallback(error.ToString());
    });
    clicked_ = events.OnClicked.Add([this, alive](const std::string&, const AdMediation::AdInfo&) {
        if (!alive.expired())
            OnAdClickedCallback();
    });
}

void SummitSdkBanner::UnregisterEvents() {
    BannerAd::UnregisterEvents();
    auto& events = platform::Sdk::Ads().banner;
    events.OnLoaded.Remove(loaded_);
    events.OnLoadFailed.Remove(failed_);
    events.OnClicked.Remove(clicked_);
}

void SummitSdkBanner::SetBackground(bool opaque) {
    platform::Sdk::Ads().SetBannerBackgroundColor(AdUnit,
                                                  opaque ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 0});
}

void SummitSdkBanner::InitializeAd() {
    platform::Sdk::Ads().CreateBanner(AdUnit, AdMediation::BannerPosition::BottomCenter);
}

void SummitSdkBanner::Show() {
    if (IsShowing)
        return;
    BannerAd::Show();
    platform::Sdk::Ads().ShowBanner(AdUnit);
    // With no ad loaded yet the background is left alone; the loaded handler fills it in when one
    // arrives during the show.
    if (IsLoaded)
        SetBackground(true);
}

void SummitSdkBanner::Hide() {
    SetBackground(false);
    if (IsShowing)
        platform::Sdk::Ads().HideBanner(AdUnit);
    BannerAd::Hide();
}

void SummitSdkBanner::StartAutoRefresh() {
    Log("Start Auto Refresh");
    platform::Sdk::Ads().StartBannerAutoRefresh(AdUnit);
}

void SummitSdkBanner::StopAutoRefresh() {
    Log("Stop Auto Refresh");
    platform::Sdk::Ads().StopBannerAutoRefresh(AdUnit);
}

void SummitSdkBanner::Destroy() {
    // Hiding comes first, while the SDK still has the banner to hide; DestroyBanner must stay
    // last.
    if (IsShowing)
        Hide();
    BannerAd::Destroy();
    platform::Sdk::Ads().DestroyBanner(AdUnit);
}
