/*
 * Records each ad request and answers its callback at once or keeps it for the test to release.
 * Held callbacks queue up in request order, and the two Answer methods release them one at a time
 * from the front.
 */
#include "tests/game/support/FakeAdService.h"

namespace game_testing {

FakeAdService::FakeAdService(std::shared_ptr<ZorvFrameworkSettings> settings)
    : AdService(settings, nullptr, nullptr, {}, nullptr, nullptr, nullptr) {}

void FakeAdService::ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                     std::function<void()>, bool) {
    interstitials.push_back(placement);
    if (holdInterstitials)
        heldInterstitials.push_back(std::move(onComplete));
    else if (onComplete)
        onComplete(interstitialShown);
}

void FakeAdService::ShowRewarded(const std::string& placement, std::function<void(bool)> onComplete,
                                 const ParameterMap&) {
    // Recorded before the answer, so a callback that inspects the list already finds its own
    // request.
    rewardedPlacements.push_back(placement);
    if (rewarded == Rewarded::Hold)
        held.push_back(std::move(onComplete));
    else if (onComplete)
        onComplete(rewarded == Rewarded::Succeed);
}

namespace {
void AnswerOldest(std::vector<std::function<void(bool)>>& list, bool value) {
    if (list.empty())
        return;
    // Taken out of the list before it is called: the callback may request another ad, which
    // appends to this same list.
    auto answer = std::move(list.front());
    list.erase(list.begin());
    if (answer)
        answer(value);
}
} // namespace

void FakeAdService::AnswerHeld(bool success) {
    AnswerOldest(held, success);
}

void FakeAdService::AnswerHeldInterstitial() {
    AnswerOldest(heldInterstitials, interstitialShown);
}

} // namespace game_testing
