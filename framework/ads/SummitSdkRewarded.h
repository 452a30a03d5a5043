/*
 * Declares a rewarded-video unit whose loads, readiness and shows go through the mediation SDK.
 */
#pragma once

#include "framework/ads/RewardedVideoAd.h"

// The rewarded-video unit on the ad mediation SDK.
class SummitSdkRewarded : public RewardedVideoAd {
public:
    SummitSdkRewarded(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string mediation, std::string adUnit,
                      bool autofetch, std::shared_ptr<ExpBackoff> expBackoff);

    void Fetch() override;
    bool IsLoaded() const override;
    bool Show(const std::string& placement, const ParameterMap& extras, Completion onComplete) override;

protected:
    void UnregisterEvents() override;

private:
    void RegisterEvents();

    // Handlers keep only weak pointers to this, so it expires together with the unit.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // One handle per subscribed event, indexed as in RegisterEvents.
    platform::EventHandle handles_[6] = {};
};
