#include <gtest/gtest.h>

#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;

namespace {

class StageGuardTest : public testing_support::WorldTest {
protected:
    GameWorld game{*world};

    void SetUp() override {
        game.Start({{"Guarded", 2}});
        game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
        ASSERT_TRUE(GameWorld::Level().stageRunning);
    }
};

TEST_F(StageGuardTest, ASecondCompletionOfOneStageEndsNeitherTheNextStageNorTheLevelAgain) {
    auto& level = GameWorld::Level();
    // Stage 0's end reported again in the same frame (the next stage has already begun) and a frame later.
    level.Complete(0);
    level.Complete(0);
    world->RunFrames(1);
    level.Complete(0);
    EXPECT_EQ(level.StageIndex, 1);
    EXPECT_EQ(GameWorld::Manager().currentStageIndex, 1);
    EXPECT_EQ(game.StageCompletions(), 1);
    ASSERT_TRUE(level.stageRunning);

    // The last stage's end repeated, with and without naming the stage.
    level.Complete(1);
    level.Complete(1);
    world->RunFor(2);
    level.Complete();
    world->RunFor(2);
    EXPECT_EQ(level.StageIndex, 2);
    EXPECT_EQ(game.StageCompletions(), 2);
    EXPECT_EQ(game.ExcessCompletions(), 0);
    EXPECT_EQ(world->log.Count("LEVEL WIN"), 1) << "the level is won once";
}

TEST_F(StageGuardTest, TheTestWorldShowsAControllerReportingMoreEndsThanTheLevelHasStages) {
    game.FinishLevel();
    EXPECT_EQ(game.ExcessCompletions(), 0);
    // An unguarded controller reporting its last stage again.
    GameWorld::Manager().StageCompleted();
    EXPECT_EQ(game.StageCompletions(), 3);
    EXPECT_EQ(game.ExcessCompletions(), 1);
}

// A level whose next stage's input is live before the core has started that stage (the interstitial after a
// stage end still on screen): the early end is delivered once the stage has started, a repeat never.
TEST(StageGuardBetweenStages, AnEndBeforeTheCoreStartsItsStageIsDeliveredOnceItHasAndARepeatIsNot) {
    testing_support::TestWorld world;
    GameWorld game(world);
    game.settings->hasAdsEndOfStages = true;
    game.ads->holdInterstitials = true;
    game.Start({{"Held", 3}});
    game.Tap(GameWorld::Ui()._ingame.TaptoStartButton);
    auto& level = GameWorld::Level();
    level.Complete(0);
    ASSERT_EQ(game.ads->heldInterstitials.size(), 1u);
    level.Complete();
    level.Complete(0);
    level.Complete(1);
    level.Complete(1);
    world.RunFrames(2);
    EXPECT_EQ(game.StageCompletions(), 1) << "stage 1 has not started";
    EXPECT_EQ(level.StageIndex, 2);

    game.ads->AnswerHeldInterstitial();
    EXPECT_EQ(level.stageStarts, 2);
    world.RunFrames(1);
    EXPECT_EQ(game.StageCompletions(), 2) << "stage 1's end, once stage 1 has started";
    EXPECT_EQ(GameWorld::Manager().currentStageIndex, 1);
    ASSERT_EQ(game.ads->heldInterstitials.size(), 1u) << "the interstitial after stage 1";

    game.ads->AnswerHeldInterstitial();
    level.Complete(2);
    level.Complete(3);
    world.RunFor(1);
    ASSERT_EQ(game.ads->heldInterstitials.size(), 1u) << "the level end's interstitial";
    game.ads->AnswerHeldInterstitial();
    world.RunFor(1);
    EXPECT_EQ(game.StageCompletions(), 3);
    EXPECT_EQ(game.ExcessCompletions(), 0);
    EXPECT_EQ(world.log.Count("LEVEL WIN"), 1);
}

} // namespace
