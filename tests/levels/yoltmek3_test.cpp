/*
 * Drives a three-stage level by holding and swiping a scripted finger, and checks that progress in
 * the turn and razor stages never runs backwards. The fixture registers the prefab, starts a game
 * on it and notes where the cleaner's target stands, so that the tests can show it staying still
 * until the cleaning stage. Stages follow in order, so the razor test must first finish the turn.
 * A separate test expects the builder to refuse a wrong number of razors.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/yoltmek3.h"
#include "game/mechanics/e_series/turn_razor_clean/YoltMek3Controller.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

using MEK3 = YoltMek3Controller::MEK3_ENUM;

class YoltMek3Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<YoltMek3Controller> level;
    Vector3 target{0, 0, 0};

    void Open() {
        // Registration has to come before the lookup below, whose result is dereferenced at once.
        Prefab::Register({content::YoltMek3PrefabName, [](GameObject& root) { content::BuildYoltMek3(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::YoltMek3PrefabName);
        asset->sceneInfo = "Turn, Razor And Clean";
        asset->stagesCount = 3;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::eskazma;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<YoltMek3Controller>();
        // Noted before the wait for started, so a target that moved while the level opens would
        // also fail ExpectTargetStill.
        target = level->tempMove->transform()->position();
        ASSERT_TRUE(world->RunUntil([&] { return level->started; }, 5));
    }
    void ExpectTargetStill() {
        EXPECT_EQ(level->tempMove->transform()->position(), target) << "the drag panel is closed before cleaning";
    }
};

TEST_F(YoltMek3Level, TheTurnStopsWhenLiftedBeforeNineTenthsAndFinishesAloneFromThere) {
    Open();
    world->PressAt({540, 1000});
    ASSERT_TRUE(world->RunUntil([&] { return level->totalVal >= 0.5f; }, 3));
    world->Release();
    world->RunFrames(2);
    // Read two frames after the release, so the frame that handles the lifted finger is not
    // counted as turning without it.
    float lifted = level->totalVal;
    world->RunFrames(30);
    EXPECT_EQ(level->totalVal, lifted) << "no turning without the finger";
    world->SwipeBy({400, 1000}, {20, 0}, 20);
    EXPECT_GT(level->totalVal, lifted);
    ExpectTargetStill();
    world->PressAt({540, 1000});
    ASSERT_TRUE(world->RunUntil([&] { return level->totalVal >= 0.9f; }, 3));
    world->Release();
    // One frame lets the controller see the release. The value was at least 0.9 by then, so
    // donuyor must be on, while the earlier release near 0.5 left the turn where it was.
    world->RunFrames(1);
    EXPECT_TRUE(level->donuyor);
    ASSERT_TRUE(world->RunUntil([&] { return !level->donuyor; }, 0.5)) << "from 0.9 it finishes by itself";
    EXPECT_EQ(level->StageIndex, 1);
    EXPECT_EQ(game->game.StageCompletions(), 1);
    world->RunFrames(40);
    EXPECT_NEAR(level->animator->transform()->Find("Kapak")->localPosition().x, 3, 1e-4f)
        << "the lid is sent off the jar after the turn";
}

TEST_F(YoltMek3Level, TheRazorSliderNeverGoesBackAndTheCleanerMovesOnlyWhenCleaning) {
    Open();
    world->PressAt({540, 1000});
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 1; }, 5));
    world->Release();
    // The stage index has already moved on here; the tool mode may follow later, so it is waited
    // for separately before any swipe.
    ASSERT_TRUE(world->RunUntil([&] { return level->myType == MEK3::KAZMA; }, 2));
    world->SwipeBy({540, 1400}, {0, -10}, 15);
    float scraped = level->kazimaVal;
    EXPECT_GT(scraped, 0) << "a downward drag scrapes";
    // Goes up by 30 x 10 = 300 after 15 x 10 = 150 down, enough to undo the whole scrape if upward
    // movement counted against it.
    world->SwipeBy({540, 900}, {0, 10}, 30);
    EXPECT_EQ(level->kazimaVal, scraped) << "an upward drag never takes it back";
    world->SwipeBy({540, 1400}, {20, 0}, 15);
    EXPECT_EQ(level->kazimaVal, scraped) << "nor a sideways one";
    ExpectTargetStill();
    world->SwipeBy({540, 1400}, {0, -10}, 15);
    EXPECT_GT(level->kazimaVal, scraped) << "the next downward drag goes on from where it was";
    // Each try starts again from y 1500 and drags down 30 x 20 = 600, so the scrape adds up over
    // several strokes until the stage changes.
    ASSERT_TRUE(world->RunUntil(
        [&] {
            world->SwipeBy({540, 1500}, {0, -20}, 30);
            return level->StageIndex == 2;
        },
        10));
    ExpectTargetStill();

    ASSERT_TRUE(world->RunUntil([&] { return level->myType == MEK3::TEMIZLEME; }, 2));
    world->SwipeBy({540, 960}, {8, 0}, 20);
    EXPECT_NE(level->tempMove->transform()->position(), target) << "cleaning drags the cleaner's target";
    EXPECT_GT(level->yuzdeBarTemizleme, 0);
}

TEST(YoltMek3Build, RazorsOtherThanOnePerToolSlotAreRefused) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildYoltMek3(root, {.razors = 2}); },
                                  "YoltMek3: the tool panel needs 3 razors but the level has 2");
}

} // namespace
