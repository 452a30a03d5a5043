#include "tests/game/support/FakeAdService.h"

namespace game_testing {

FakeAdService::FakeAdService(std::shared_ptr<ZorvFrameworkSettings> settings)
    : AdService(settings, nullptr, nullptr, {}, nullptr, nullptr, nullptr) {}

void FakeAdService::ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                     std::function<void()>, bool) {
    interstitials.push_back(placement);
    if (onComplete)
        onComplete(interstitialShown);
}

void FakeAdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete,
                                 const ParameterMap&) {
    rewardedPlacements.push_back(placement);
    if (rewarded == Rewarded::Hold)
        held.push_back(std::move(onComplete));
    else if (onComplete)
        onComplete(rewarded == Rewarded::Succeed);
}

void FakeAdService::AnswerHeld(bool success) {
    if (held.empty())
        return;
    auto answer = std::move(held.front());
    held.erase(held.begin());
    if (answer)
        answer(success);
}

} // namespace game_testing
