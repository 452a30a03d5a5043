/*
 * Implements the ad service interface without any SDK: commands do nothing, queries report that no
 * ad exists, and show requests answer their callback with false before returning, so a caller
 * waiting for a result can go on.
 */
#pragma once

#include "framework/ads/AdService.h"

// An ad service that starts at once and never has an ad to show.
class StandInAdService : public AdService {
public:
    void SetConsent(bool) override {}
    // The returned task is already complete, so awaiting it does not wait for any start-up.
    platform::Task<> Init(platform::Transform*) override { return platform::Task<>::FromResult(); }
    void ShowBanner() override {}
    void HideBanner() override {}
    void StartAutoRefresh() override {}
    void StopAutoRefresh() override {}
    void DestroyAds() override {}
    // The second callback is dropped without being called; only onComplete gets an answer.
    void ShowInterstitial(const std::string&, std::function<void(bool)> onComplete, std::function<void()>,
                          bool) override {
        if (onComplete)
            onComplete(false);
    }
    void ForceToShowInterstitial(std::function<void(bool)> onComplete) override {
        if (onComplete)
            onComplete(false);
    }
    void ShowRewarded(const std::string&, std::function<void(bool)> onComplete, const ParameterMap&) override {
        if (onComplete)
            onComplete(false);
    }
    bool HasInterstitial() override { return false; }
    bool HasRewardedVideo() override { return false; }
    int GetSecondsSinceLastAd() override { return 0; }
    void OnGameStarted() override {}
    void IncreaseInterstitialCounter() override {}
    void ShowMediationDebugger() override {}
    void OnApplicationPaused(bool) override {}
};
