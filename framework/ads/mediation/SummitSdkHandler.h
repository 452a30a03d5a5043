#pragma once

#include "framework/ads/AdService.h"
#include "platform/sdk/AdMediation.h"

// The ad service over the ad mediation SDK: starts it with the ads consent, relays the units' events once it
// has started, reports paid impressions and makes the units' first loads in a fixed order.
class SummitSdkHandler : public AdService {
public:
    using AdService::AdService;

    bool isConsentAvailable = false;

    std::string TAG() const override { return "SummitSdkHandler"; }
    // Completes when the SDK has started; there is no limit.
    platform::Task<> Init(platform::Transform* handlerTransform) override;
    void OnInitialized() override;
    bool ShouldShowConsent() const override { return isConsentAvailable; }
    void SetConsent(bool consent) override;
    // Interstitial at once, banner 0.25 s later, rewarded 1 s after that (game time).
    platform::Task<> GameReadyToStart() override;
    void ShowMediationDebugger() override;

    void OnSdkInitialized(const platform::AdMediation::Configuration& configuration);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdMediation::AdInfo& adInfo);

private:
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    platform::EventHandle started_ = 0;
};
