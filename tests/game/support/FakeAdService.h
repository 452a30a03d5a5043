#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/AdService.h"

namespace game_testing {

// The ad service as the game sees it, answering as the test says: interstitials at once with `interstitialShown`
// or held, rewarded videos at once or held until the test answers them.
class FakeAdService : public AdService {
public:
    enum class Rewarded { Succeed, Fail, Hold };

    explicit FakeAdService(std::shared_ptr<ZorvFrameworkSettings> settings);

    bool interstitialShown = false;
    bool holdInterstitials = false;
    Rewarded rewarded = Rewarded::Succeed;
    std::vector<std::string> interstitials;
    std::vector<std::string> rewardedPlacements;
    std::vector<std::function<void(bool)>> held;
    std::vector<std::function<void(bool)>> heldInterstitials;
    int bannerShows = 0;
    int bannerHides = 0;

    // Answers the oldest held video.
    void AnswerHeld(bool success);
    // Answers the oldest held interstitial with `interstitialShown`.
    void AnswerHeldInterstitial();

    std::string TAG() const override { return "FakeAdService"; }
    platform::Task<> Init(platform::Transform*) override { co_return; }
    void OnInitialized() override {}
    bool ShouldShowConsent() const override { return false; }
    void SetConsent(bool) override {}
    platform::Task<> GameReadyToStart() override { co_return; }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete, std::function<void()>,
                          bool) override;
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete, const ParameterMap&) override;
    bool HasInterstitial() override { return interstitialShown; }
    bool HasRewardedVideo() override { return rewarded != Rewarded::Fail; }
};

} // namespace game_testing
