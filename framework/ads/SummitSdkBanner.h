#pragma once

#include "framework/ads/BannerAd.h"

// The banner unit on the ad mediation SDK.
class SummitSdkBanner : public BannerAd {
public:
    SummitSdkBanner(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit);

    std::string Mediation() const override { return "SummitSdk"; }
    void InitializeAd() override;
    void Show() override;
    void Hide() override;
    void StopAutoRefresh() override;
    void StartAutoRefresh() override;
    void Destroy() override;

protected:
    void UnregisterEvents() override;

private:
    void RegisterEvents();
    void SetBackground(bool opaque);

    // The SDK outlives no unit: its callbacks test this before touching the unit.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    platform::EventHandle loaded_ = 0, failed_ = 0, clicked_ = 0;
};
