#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "framework/ads/AdServiceInstaller.h"
#include "framework/common/ExpBackoff.h"
#include "platform/base/Journal.h"
#include "platform/di/DiContainer.h"
#include "platform/sdk/Sdk.h"
#include "tests/levels/LevelWin.h"

namespace {

using Outcome = platform::SimulatedAdMediation::ShowOutcome;

// What follows every stage end: an interstitial of the simulated phone, and a finger kept down across it.
struct StageEnd {
    const char* name;
    bool ads;
    double displayDelay;
    double duration;
    Outcome show;
    bool fingerKept;
};

const StageEnd stageEnds[] = {
    {"SlowToShow", true, 1.5, 1, Outcome::Normal, false},
    {"LongOnScreen", true, 0, 6, Outcome::Normal, false},
    {"ShownLate", true, 0, 1, Outcome::DisplayedLate, false},
    {"FingerKeptDown", false, 0, 1, Outcome::Normal, true},
    {"FingerKeptDownUnderASlowLongAd", true, 1.5, 6, Outcome::Normal, true},
};

void PrintTo(const StageEnd& end, std::ostream* out) {
    *out << end.name;
}

// How long the finger stays down after a stage end, in game seconds: past the next stage's start.
constexpr double KeptDown = 1.5;

class StageEndSweepPlayer : public testing_support::WorldTest {};

class StageEndSweep : public testing_support::WorldTest,
                      public testing::WithParamInterface<std::tuple<std::string, StageEnd>> {};

// Every family is won with exactly one counted end per stage whatever comes between its stages: an interstitial
// slow to show, long on screen or shown late (its input may be live before the core's next stage starts), or a
// finger that ended a stage and stays down into the next.
TEST_P(StageEndSweep, EveryStageEndCountsOnce) {
    const auto& [family, end] = GetParam();
    autoplay::LevelFamilies::Register();
    auto asset = game_testing::CatalogueEntry(family);
    ASSERT_TRUE(asset) << family << " has no entry in the catalogue";
    const int stages = asset->stagesCount;
    game_testing::LevelGame game(*world, asset);

    auto& script = platform::Sdk::Script().ads;
    script.latency = 0.1;
    script.displayDelay = end.displayDelay;
    script.duration = end.duration;
    script.interstitialShows = {end.show};
    auto settings = game.game.settings;
    settings->hasAdsEndOfStages = end.ads;
    settings->timeBeforeFirstInterstitial = 0;
    settings->interstitialFrequency = 0;
    settings->levelsBeforeFirstInterstitial = 0;
    settings->delayBetweenRewardedVideoAndInterstitial = 0;
    settings->summitSdkKey = "key";
    settings->summitSdkAdUnits.InterstitialAdUnit = ZorvPlatformSpecificString("inter", "inter");
    // The framework's own ad service over the simulated SDK, in place of the test double.
    platform::DiContainer container;
    container.BindInstance(settings);
    container.Bind<ExpBackoff>().To<ExpBackoff>().AsTransient();
    container.BindInstance<ZorvAnalytics>(game.analytics);
    AdServiceInstaller().InstallBindings(container);
    auto ads = container.Resolve<AdService>();
    ads->SetConsent(true);
    ads->Init(nullptr).Forget();
    platform::GameObject::FindObjectOfType<ZorvFrameworkHandler>()->AdsService = ads;
    world->RunFor(1);

    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();
    int seen = 0;
    double keptUntil = -1;
    auto keepFingerDown = [&] {
        const int counted = game.game.StageCompletions();
        if (end.fingerKept && counted > seen)
            keptUntil = platform::Time::time + KeptDown;
        seen = counted;
        if (platform::Time::time < keptUntil) {
            world->input->Press(world->input->State().position);
        } else if (keptUntil >= 0) {
            world->input->Release();
            keptUntil = -1;
        }
    };
    const double ad = end.displayDelay + end.duration + (end.show == Outcome::DisplayedLate ? script.lateDelay : 0);
    levels_testing::ExpectWon(*world, game, stages, 120 + stages * (ad + KeptDown), 30 + ad, keepFingerDown);
    if (end.ads) {
        EXPECT_GE(platform::Journal::Count("sdk.ads", "OnInterstitialDisplayed"), stages - 1)
            << "an interstitial after every stage end but the last";
    }
}

// While a full-screen ad is on screen the player leaves the screen alone: it lifts a press in progress and
// presses nothing until the ad has gone.
TEST_F(StageEndSweepPlayer, WaitsWhileAFullScreenAdIsOnScreen) {
    autoplay::LevelFamilies::Register();
    game_testing::LevelGame game(*world, game_testing::CatalogueEntry("ADM1"));
    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();
    ASSERT_TRUE(
        world->RunUntil([&] { return world->input->State().buttons[0] && !game.analytics->reports.empty(); }, 10))
        << "the player presses in the level";
    platform::Input::SetScreenTaken(true);
    int pressed = 0;
    world->RunUntil(
        [&] {
            pressed += world->input->State().buttons[0];
            return false;
        },
        3);
    EXPECT_EQ(pressed, 0) << "frames the player pressed under the ad";
    platform::Input::SetScreenTaken(false);
    EXPECT_TRUE(world->RunUntil([&] { return world->input->State().buttons[0]; }, 3)) << "and plays on after it";
}

INSTANTIATE_TEST_SUITE_P(Families, StageEndSweep,
                         testing::Combine(testing::ValuesIn(levels_testing::FamilyNames()),
                                          testing::ValuesIn(stageEnds)),
                         [](const testing::TestParamInfo<std::tuple<std::string, StageEnd>>& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
