#include <tuple>

#include <gtest/gtest.h>

#include "game/ui/WinPanelScript.h"
#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;

namespace {

// stagesCount, hasAdsEndOfStages, interstitial shown
class StageFlow : public testing_support::WorldTest, public testing::WithParamInterface<std::tuple<int, bool, bool>> {};

TEST_P(StageFlow, RaisesOneStageStartPerStageAndOpensTheWinPanelAfterTheLevelEnd) {
    auto [stages, adsBetweenStages, shown] = GetParam();
    GameWorld game(*world);
    game.settings->hasAdsEndOfStages = adsBetweenStages;
    game.ads->interstitialShown = shown;
    game.Start({{"First", stages}, {"Second", stages}});
    auto& ui = GameWorld::Ui();

    // The first level of a launch waits for the tap.
    world->RunFor(1);
    EXPECT_EQ(GameWorld::Level().stageStarts, 0);
    ASSERT_TRUE(GameWorld::Shown(ui._ingame.TaptoStartButton));
    game.Tap(ui._ingame.TaptoStartButton);
    EXPECT_EQ(GameWorld::Level().stageStarts, 1);

    std::vector<std::string> expected;
    for (int stage = 0; stage < stages; ++stage) {
        GameWorld::Level().Complete();
        if (stage + 1 < stages) {
            // The next stage starts inside the stage end, whatever the interstitial did.
            EXPECT_EQ(GameWorld::Level().stageStarts, stage + 2);
            if (adsBetweenStages)
                expected.push_back("1-" + std::to_string(stage) + " interstitial");
        }
    }
    EXPECT_EQ(game.ads->interstitials, expected);
    EXPECT_EQ(GameWorld::Manager().currentStageIndex, stages - 1);

    // Time adds up from the last Complete(): 0.75 s is before the 0.8 s wait, 0.85 s after it. The
    // panel is still hidden at 1.25 s and open at 1.35 s.
    world->RunFor(0.75);
    EXPECT_EQ(game.ads->interstitials, expected) << "the level end waits 0.8 s";
    world->RunFor(0.1);
    // This interstitial is expected even with adsBetweenStages off. With three stages it is "1-2
    // interstitial", and the index then moves on to 3.
    expected.push_back("1-" + std::to_string(stages - 1) + " interstitial");
    EXPECT_EQ(game.ads->interstitials, expected);
    EXPECT_EQ(game.ratingAsked, 1);
    EXPECT_EQ(GameWorld::Manager().currentStageIndex, stages);
    world->RunFor(0.4);
    EXPECT_FALSE(GameWorld::Shown(ui.WinPanel));
    world->RunFor(0.1);
    EXPECT_TRUE(GameWorld::Shown(ui.WinPanel));
    EXPECT_EQ(GameWorld::Level().stageStarts, stages);

    // Later levels start their first stage while the level object is created.
    game.ClaimAndContinue();
    EXPECT_EQ(GameWorld::Level().stageStarts, 1);
    EXPECT_TRUE(GameWorld::Level().stageStartBeforeStart);
    EXPECT_FALSE(GameWorld::Shown(ui._ingame.TaptoStartButton));
}

INSTANTIATE_TEST_SUITE_P(Table, StageFlow,
                         testing::Combine(testing::Values(1, 2, 3), testing::Bool(), testing::Bool()));

} // namespace

namespace {

// A level started while the one before it is still ending: nothing of the old level's end reaches the new one.
struct PendingCase {
    const char* name;
    int stages;             // of the level left behind
    int stagesPlayed;       // of those, before the new level starts
    double wait;            // after the last of them
    bool holdInterstitials; // the interstitial asked for is answered only after the new level started
};

class LevelStartCancels : public testing_support::WorldTest, public testing::WithParamInterface<PendingCase> {};

TEST_P(LevelStartCancels, ThePendingStepsOfTheLevelItReplaces) {
    const auto& c = GetParam();
    GameWorld game(*world);
    game.settings->hasAdsEndOfStages = true;
    game.ads->holdInterstitials = c.holdInterstitials;
    game.Start({{"A", c.stages}, {"B", 2}, {"C", 2}});
    auto& ui = GameWorld::Ui();
    game.Tap(ui._ingame.TaptoStartButton);
    for (int i = 0; i < c.stagesPlayed; ++i)
        game.CompleteStage();
    world->RunFor(c.wait);
    ASSERT_FALSE(GameWorld::Shown(ui.WinPanel));

    GameWorld::Manager().LoadGameSceneDebug(2);
    ASSERT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "B");
    while (!game.ads->heldInterstitials.empty())
        game.ads->AnswerHeldInterstitial();
    world->RunFor(3);
    EXPECT_FALSE(GameWorld::Shown(ui.WinPanel));
    EXPECT_EQ(GameWorld::Manager().currentStageIndex, 0);
    EXPECT_EQ(GameWorld::Level().stageStarts, 1);
    EXPECT_EQ(world->log.Count("LEVEL WIN"),
              c.stagesPlayed == c.stages && c.wait > 0.8 && !c.holdInterstitials ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelStartCancels,
                         testing::Values(PendingCase{"LevelEndWait", 1, 1, 0.3, false},
                                         PendingCase{"WinPanelWait", 1, 1, 0.9, false},
                                         PendingCase{"LevelEndInterstitial", 1, 1, 0.9, true},
                                         PendingCase{"BetweenStagesInterstitial", 2, 1, 0.2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The outgoing level lives until the end of the frame in which the next one starts: a stage end it still reports
// then (a delayed call, a tween's end) belongs to no stage of the new level.
class OutgoingLevel : public testing_support::WorldTest {};

TEST_F(OutgoingLevel, AStageEndItReportsAfterTheNextLevelStartedCountsForNothing) {
    GameWorld game(*world);
    game.Start({{"A", 2}, {"B", 2}});
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    platform::Ref<game_testing::TestLevelController> outgoing(&GameWorld::Level());
    for (bool named : {false, true}) {
        GameWorld::Manager().RestartScene();
        ASSERT_TRUE(outgoing);
        if (named)
            outgoing->Complete(outgoing->StageIndex);
        else
            outgoing->Complete();
        world->RunFor(1);
        EXPECT_EQ(GameWorld::Manager().currentStageIndex, 0) << named;
        EXPECT_EQ(game.StageCompletions(), 0) << named;
        outgoing = &GameWorld::Level();
    }
}

} // namespace
