#pragma once

#include <functional>
#include <string>

#include "framework/analytics/ZorvAnalytics.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace platform {
class Transform;
}

// The ad service: banner, interstitial and rewarded ads, availability and banner events.
class AdService {
public:
    virtual ~AdService() = default;

    platform::Event<bool> OnRewardedAvailabilityChanged;
    platform::Event<bool> OnInterstitialAvailabilityChanged;
    platform::Event<float> OnBannerLoaded;
    platform::Event<> OnBannerFailed;
    platform::Event<bool> OnInterstitialShown;
    platform::Event<bool> OnRewardedShown;

    virtual void SetConsent(bool consent) = 0;
    virtual platform::Task<> Init(platform::Transform* handlerTransform) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void StartAutoRefresh() = 0;
    virtual void StopAutoRefresh() = 0;
    virtual void DestroyAds() = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                  std::function<void()> onStart, bool shouldCheckRating) = 0;
    virtual void ForceToShowInterstitial(std::function<void(bool)> onComplete) = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete,
                              const ParameterMap& extras) = 0;
    virtual bool HasInterstitial() = 0;
    virtual bool HasRewardedVideo() = 0;
    virtual int GetSecondsSinceLastAd() = 0;
    virtual void OnGameStarted() = 0;
    virtual void IncreaseInterstitialCounter() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void OnApplicationPaused(bool paused) = 0;
};
