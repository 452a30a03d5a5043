/*
 * Decides whether banner, interstitial and rewarded requests may reach their ad units, and tells
 * the caller how they ended. A refused full-screen request gets false before the call returns; an
 * accepted one goes to its unit with a wrapped callback, which updates the display conditions and
 * the journal before the caller hears the result. Banner requests made before InitializeBanner has
 * created the banner are held as a wish that it applies. Units, the rating service and callbacks
 * may be null, so they are checked before use.
 */
#include "framework/ads/AdService.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "framework/ads/BannerAd.h"
#include "framework/ads/RewardedVideoAd.h"
#include "framework/ads/ZorvInterstitialAd.h"
#include "framework/common/ZorvLog.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Journal.h"
#include "platform/base/Time.h"

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold, hence the
    // unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void Record(const std::string& name, nlohmann::json data) {
    platform::Journal::Record("ads", name, std::move(data));
}

} // namespace

// The settings pointer is copied and not moved, because the display conditions, initialized last,
// still need it. The leading :: on the parameter types is needed since members of the same names
// hide those classes here.
AdService::AdService(std::shared_ptr<ZorvFrameworkSettings> settings, std::shared_ptr<::ZorvAnalytics> zorvAnalytics,
                     std::shared_ptr<::RatingService> ratingService, AdUnitDetails adUnitDetails,
                     std::shared_ptr<BannerAd> banner, std::shared_ptr<ZorvInterstitialAd> interstitial,
                     std::shared_ptr<RewardedVideoAd> rewarded)
    : ZorvAnalytics(std::move(zorvAnalytics)), RatingService(std::move(ratingService)), Settings(settings),
      _adUnitDetails(std::move(adUnitDetails)), bannerAd(std::move(banner)), interstitialAd(std::move(interstitial)),
      rewardedVideoAd(std::move(rewarded)), interstitialAdDisplayConditions(settings) {}

void AdService::DebugLog(const std::string& message) const {
    ZorvLog::Log(TAG(), message);
}

// Banner

void AdService::OnBannerLoad(float height) {
    // Height and flag are stored before the event, so a listener that asks the service sees the
    // new values.
    bannerHeight_ = height;
    isBannerLoaded_ = true;
    OnBannerLoaded.Invoke(height);
}

void AdService::OnBannerFail() {
    // Only the flag is cleared: BannerHeight keeps the height of the last successful load.
    isBannerLoaded_ = false;
    OnBannerFailed.Invoke();
}

void AdService::InitializeBanner() {
    if (!Settings->isAdsEnabled) {
        DebugLog("Ads are disabled, banner is not displayed.");
        return;
    }
    if (!HasBannerUnit()) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    bannerAd->InitializeAd();
    // Must be set before ShowBanner below, which would otherwise only record another wish, and the
    // reset at the end would drop it.
    bannerCreated_ = true;
    // An earlier wish beats the setting: after HideBanner the wish is false, so the banner stays
    // hidden even if AutoShowBanner is true. Without a wish the setting decides.
    if (bannerWish_.value_or(Settings->AutoShowBanner()))
        ShowBanner();
    else
        bannerAd->Hide();
    bannerWish_.reset();
}

void AdService::ShowBanner() {
    if (!Settings->isAdsEnabled) {
        DebugLog("Ads are disabled, banner is not displayed.");
        return;
    }
    // Before the SDK starts, a missing unit is not reported here; the wish is kept and
    // InitializeBanner does the unit check.
    if (isSdkInitialized && !HasBannerUnit()) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    // Before the SDK started, and in the moment between its start and the banner's creation.
    if (!bannerCreated_) {
        DebugLog("Banner will show after " + TAG() + "  init");
        bannerWish_ = true;
        return;
    }
    if (bannerShown) {
        DebugLog("Banner is already showing");
        return;
    }
    bannerShown = true;
    DebugLog("Showing banner ...");
    bannerAd->Show();
}

void AdService::HideBanner() {
    // Unlike ShowBanner, this does not look at isAdsEnabled, so a banner on screen can still be
    // taken down after ads are disabled.
    if (isSdkInitialized && !HasBannerUnit()) {
        DebugLog("No registered banner ad unit.");
        return;
    }
    if (!bannerCreated_) {
        DebugLog("Banner will no longer show after " + TAG() + " init");
        // The last call before creation wins: show followed by hide leaves false.
        bannerWish_ = false;
        return;
    }
    if (!bannerShown) {
        DebugLog("Banner is not displayed");
        return;
    }
    bannerShown = false;
    DebugLog("Hiding banner ...");
    bannerAd->Hide();
}

// The unit object alone is not enough; an empty identifier counts as no banner.
bool AdService::HasBannerUnit() const {
    return bannerAd && !_adUnitDetails.BannerAdUnit.Value().empty();
}

void AdService::StartAutoRefresh() {
    if (bannerAd)
        bannerAd->StartAutoRefresh();
}

void AdService::StopAutoRefresh() {
    if (bannerAd)
        bannerAd->StopAutoRefresh();
}

// Interstitial

std::string AdService::InterstitialRefusal() {
    // The first failing check gives the reported reason. The null check must stay ahead of the
    // calls on the unit.
    if (!Settings->isAdsEnabled)
        return "Ads are disabled, interstitial is not displayed.";
    if (!interstitialAd)
        return "No registered interstitial ad unit.";
    if (interstitialAd->IsShowing())
        return "An interstitial ad is already showing.";
    if (!interstitialAdDisplayConditions.AreConditionsMet())
        return "Interstitial ad display conditions are not met.";
    if (!interstitialAd->IsLoaded())
        return "Interstitial ad is not loaded yet.";
    return {};
}

// The flag comes from the caller's request; ShowInterstitial passes happy as true when no ad will
// run and false when one is about to.
void AdService::CheckRating(bool shouldCheckRating, bool isPlayerHappy) {
    if (shouldCheckRating && RatingService)
        RatingService->OnReadyToShowRating(isPlayerHappy);
}

std::function<void(bool)> AdService::InterstitialCompletion(const std::string& placement,
                                                            std::function<void(bool)> onComplete) {
    // The callback holds a plain this, so the service must still exist when the unit calls it.
    // Placement and onComplete are kept by value because the ad ends after the request has
    // returned.
    return [this, placement, onComplete = std::move(onComplete)](bool displayed) {
        interstitialAdDisplayConditions.InterstitialDisplayed(displayed);
        Record("InterstitialCompleted", {{"placement", placement}, {"displayed", displayed}});
        if (onComplete)
            onComplete(displayed);
    };
}

void AdService::ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                 std::function<void()> onStart, bool shouldCheckRating) {
    auto refusal = InterstitialRefusal();
    // An empty text means the ad can be shown.
    if (!refusal.empty()) {
        DebugLog(refusal);
        Record("InterstitialRefused", {{"placement", placement}, {"reason", refusal}});
        // Never open the rating prompt over a running interstitial.
        if (!interstitialAd || !interstitialAd->IsShowing())
            CheckRating(shouldCheckRating, true);
        if (onComplete)
            onComplete(false);
        return;
    }
    DebugLog("Displaying an interstitial ad ...");
    Record("InterstitialShown", {{"placement", placement}});
    if (onStart)
        onStart();
    // onComplete is moved into the wrapper and must not be used after this line.
    auto completion = InterstitialCompletion(placement, std::move(onComplete));
    CheckRating(shouldCheckRating, false);
    // Taken at the request and not at the end of the ad, so the time spent watching counts towards
    // GetSecondsSinceLastAd.
    lastAdShowTime = platform::Time::UtcNow();
    interstitialAd->Show(placement, std::move(completion));
}

// Skips the isAdsEnabled and display-condition checks and leaves the rating service alone. The
// shared completion still reports the result to the display conditions. The journal entries carry
// an empty placement.
void AdService::ForceToShowInterstitial(std::function<void(bool)> onComplete) {
    std::string refusal;
    if (!interstitialAd)
        refusal = "No registered interstitial ad unit.";
    else if (interstitialAd->IsShowing())
        refusal = "An interstitial ad is already showing.";
    else if (!interstitialAd->IsLoaded())
        refusal = "Interstitial ad is not loaded yet.";
    if (!refusal.empty()) {
        DebugLog(refusal);
        Record("InterstitialRefused", {{"placement", ""}, {"reason", refusal}});
        if (onComplete)
            onComplete(false);
        return;
    }
    DebugLog("Displaying an interstitial ad ...");
    Record("InterstitialShown", {{"placement", ""}});
    interstitialAd->Show("", InterstitialCompletion("", std::move(onComplete)));
}

// Answers only whether an ad is loaded; ShowInterstitial can still refuse it, for example when the
// display conditions are not met.
bool AdService::HasInterstitial() {
    return interstitialAd && interstitialAd->IsLoaded();
}

// Rewarded

void AdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete,
                             const ParameterMap& extras) {
    // The unit's own flag is false while its video is on screen.
    if (!rewardedVideoAd || !rewardedVideoAd->IsLoaded() || !rewardedVideoAd->isLoaded()) {
        // There is no isAdsEnabled check on this path, so rewarded videos stay available with ads
        // disabled.
        auto refusal =
            rewardedVideoAd ? "Rewarded video ad is not loaded yet." : "No registered rewarded video ad unit.";
        DebugLog(refusal);
        Record("RewardedRefused", {{"placement", placement}, {"reason", refusal}});
        if (onComplete)
            onComplete(false);
        return;
    }
    DebugLog("Displaying a rewarded video ad ...");
    Record("RewardedShown", {{"placement", placement}});
    lastAdShowTime = platform::Time::UtcNow();
    rewardedVideoAd->Show(placement, extras, [this, placement, onComplete = std::move(onComplete)](bool rewarded) {
        // The interstitial conditions are told about rewarded videos too, with whether the reward
        // was earned.
        interstitialAdDisplayConditions.RewardedVideoDisplayed(rewarded);
        Record("RewardedCompleted", {{"placement", placement}, {"rewarded", rewarded}});
        if (onComplete)
            onComplete(rewarded);
    });
}

bool AdService::HasRewardedVideo() {
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

int AdService::GetSecondsSinceLastAd() {
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (!lastAdShowTime)
        return kMax;
    // The cast drops the fraction, so 90.7 s gives 90. The result can be negative if the system
    // clock was set back, and the clamp keeps very large gaps within int.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(platform::Time::UtcNow() - *lastAdShowTime).count();
    return static_cast<int>(std::clamp<long long>(seconds, std::numeric_limits<int>::min(), kMax));
}

// Other

ParameterMap AdService::GetExtraImpressionParams(const std::string& adFormat) const {
    // A case-blind substring match: "REWARDED_VIDEO" becomes "rewarded_video" and matches, while
    // "Banner" gets an empty map.
    if (rewardedVideoAd && Lower(adFormat).find("rewarded") != std::string::npos)
        return rewardedVideoAd->extras;
    return {};
}

// The units are destroyed but the pointers are kept, so the null checks elsewhere still pass
// afterwards.
void AdService::DestroyAds() {
    if (bannerAd)
        bannerAd->Destroy();
    if (interstitialAd)
        interstitialAd->Destroy();
    if (rewardedVideoAd)
        rewardedVideoAd->Destroy();
}

void AdService::IncreaseInterstitialCounter() {
    interstitialAdDisplayConditions.IncreaseInterstitialCounter();
}
