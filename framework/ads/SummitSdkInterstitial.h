#pragma once

#include "framework/ads/ZorvInterstitialAd.h"
#include "framework/common/ExpBackoff.h"

// The interstitial unit on the ad mediation SDK: failed loads are retried on the back-off, and a show that
// has not displayed after 3 s of game time is completed by its own timer.
class SummitSdkInterstitial : public ZorvInterstitialAd {
public:
    static constexpr double ShowTimeout = 3.0;

    SummitSdkInterstitial(std::shared_ptr<ZorvAnalytics> zorvAnalytics, std::string adUnit, bool autofetch,
                          std::shared_ptr<ExpBackoff> backoff);

    std::string Mediation() const override { return "SummitSdk"; }
    void Fetch() override;
    bool IsLoaded() const override;
    bool Show(const std::string& placement, Completion onComplete) override;
    void Destroy() override;

protected:
    void UnregisterEvents() override;

private:
    void RegisterEvents();
    void OnLoadFailed();
    void StartShowTimer();

    std::shared_ptr<ExpBackoff> _backoff;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    platform::EventHandle handles_[6] = {};
};
