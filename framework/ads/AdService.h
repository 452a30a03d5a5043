#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/ads/InterstitialAdDisplayConditions.h"
#include "framework/analytics/backends/ParameterMap.h"
#include "framework/settings/SettingsRecords.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace platform {
class Transform;
}

class ZorvAnalytics;
class RatingService;
class ZorvFrameworkSettings;
class BannerAd;
class ZorvInterstitialAd;
class RewardedVideoAd;

// The ad service: owns the banner, interstitial and rewarded units, applies the interstitial pacing, runs the
// game's show requests and offers the availability and banner events. The start of the mediation SDK is left
// to the concrete subclass. Every request ends in exactly one call of its completion callback.
class AdService {
public:
    AdService(std::shared_ptr<ZorvFrameworkSettings> settings, std::shared_ptr<ZorvAnalytics> zorvAnalytics,
              std::shared_ptr<::RatingService> ratingService, AdUnitDetails adUnitDetails,
              std::shared_ptr<BannerAd> bannerAd, std::shared_ptr<ZorvInterstitialAd> interstitialAd,
              std::shared_ptr<RewardedVideoAd> rewardedVideoAd);
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    virtual ~AdService() = default;

    platform::Event<bool> OnRewardedAvailabilityChanged;
    platform::Event<bool> OnInterstitialAvailabilityChanged;
    platform::Event<float> OnBannerLoaded;
    platform::Event<> OnBannerFailed;
    // Declared for full-screen ad notices; nothing raises them.
    platform::Event<bool> OnInterstitialShown;
    platform::Event<bool> OnRewardedShown;

    bool IsBannerLoaded() const { return isBannerLoaded_; }
    float BannerHeight() const { return bannerHeight_; }

    virtual std::string TAG() const = 0;
    // Starts the mediation SDK; completes once it has started.
    virtual platform::Task<> Init(platform::Transform* handlerTransform) = 0;
    virtual void OnInitialized() = 0;
    virtual bool ShouldShowConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    // The first loads of the units.
    virtual platform::Task<> GameReadyToStart() = 0;

    virtual void OnBannerLoad(float bannerHeight);
    virtual void OnBannerFail();
    virtual void InitializeBanner();
    // A wish made before the banner exists (the SDK not started yet) is kept and applied when it is created.
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void StartAutoRefresh();
    virtual void StopAutoRefresh();
    // `onComplete(shown)` comes once: false before the call returns when refused, else whether the ad displayed.
    virtual void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                  std::function<void()> onStart, bool shouldCheckRating);
    virtual void ShowMediationDebugger() {}
    // Without the pacing rules (a tester option).
    virtual void ForceToShowInterstitial(std::function<void(bool)> onComplete);
    // `onComplete(rewarded)` comes once: false at once when no video is loaded.
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete,
                              const ParameterMap& extras);
    virtual bool IsBannerShowing() const { return bannerShown; }
    virtual bool HasInterstitial();
    virtual bool HasRewardedVideo();
    // Whole seconds since the last show request that reached a unit; 2147483647 before any.
    virtual int GetSecondsSinceLastAd();
    virtual void OnApplicationPaused(bool) {}

    // The rewarded unit's extras for a rewarded ad format, else none.
    ParameterMap GetExtraImpressionParams(const std::string& adFormat) const;
    void DestroyAds();
    void OnGameStarted() {}
    void IncreaseInterstitialCounter();
    void DebugLog(const std::string& message) const;

protected:
    // A banner unit with an identifier for the running platform.
    bool HasBannerUnit() const;

    std::shared_ptr<::ZorvAnalytics> ZorvAnalytics;
    std::shared_ptr<::RatingService> RatingService;
    std::shared_ptr<ZorvFrameworkSettings> Settings;
    AdUnitDetails _adUnitDetails;
    bool isSdkInitialized = false;
    bool bannerShown = false;
    std::shared_ptr<BannerAd> bannerAd;
    std::shared_ptr<ZorvInterstitialAd> interstitialAd;
    std::shared_ptr<RewardedVideoAd> rewardedVideoAd;
    std::optional<platform::CompletionSource<>> initCompletionSource;
    InterstitialAdDisplayConditions interstitialAdDisplayConditions;
    std::optional<std::chrono::system_clock::time_point> lastAdShowTime;

private:
    // Why an interstitial request cannot be shown now, or empty.
    std::string InterstitialRefusal();
    void CheckRating(bool shouldCheckRating, bool isPlayerHappy);
    std::function<void(bool)> InterstitialCompletion(const std::string& placement,
                                                     std::function<void(bool)> onComplete);

    bool isBannerLoaded_ = false;
    float bannerHeight_ = 0;
    bool bannerCreated_ = false;
    std::optional<bool> bannerWish_; // show or hide, asked before the banner existed
};
