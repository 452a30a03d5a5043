/*
 * Plays the sponge level: holding the finger down dips the sponge, and downward drags then wring
 * it. Dipping goes through simulated presses, while wringing hands drag events straight to the
 * controller so that they can be counted exactly. The tests check when the dip clock runs, how
 * many drags a full wring takes, and how often the twist pulses on the way.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/emech4.h"
#include "game/mechanics/e_series/sponge_dip_wring/EAnimEvent.h"
#include "game/mechanics/e_series/sponge_dip_wring/EMech4Controller.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

class EMech4Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<EMech4Controller> level;

    void Open() {
        Prefab::Register({content::EMech4PrefabName, content::BuildEMech4});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::EMech4PrefabName);
        asset->sceneInfo = "Sponge Dip And Wring";
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<EMech4Controller>();
        ASSERT_TRUE(world->RunUntil([&] { return level->mekanik == EMech4Controller::MEKANIK::BATIRMA; }, 5));
    }
    // Each call is exactly one drag event, with no pointer or frame in between, and only the delta
    // is filled in.
    void Drag(Vector2 delta) {
        PointerEventData data;
        data.delta = delta;
        level->OnDrag(data);
    }
    // Holds the press until the dip is done and the controller has switched to wringing, then lets
    // go so that no finger is down during the counted drags.
    void Wringing() {
        world->PressAt({540, 960});
        ASSERT_TRUE(world->RunUntil([&] { return level->mekanik == EMech4Controller::MEKANIK::SIKMA; }, 8));
        world->Release();
        world->RunFrames(1);
    }
};

TEST_F(EMech4Level, TheClockCountsOnlyWithTheSpongeDeeperThan096) {
    Open();
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // Checked on every poll on the way down, so a clock that started too early is caught
            // at the depth where it happened.
            if (level->batirmaVal <= 0.96f) {
                EXPECT_EQ(level->batirmaTime, 0) << "at depth " << level->batirmaVal;
            }
            return level->batirmaTime > 0.5f;
        },
        2));
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return level->batirmaVal <= 0.96f; }, 1));
    // Read once the depth has fallen back to 0.96 or less, because the clock may still run while
    // the sponge rises towards that mark.
    float kept = level->batirmaTime;
    ASSERT_TRUE(world->RunUntil([&] { return level->batirmaVal <= 0; }, 1));
    world->RunFrames(10);
    EXPECT_EQ(level->batirmaTime, kept) << "the clock keeps its time while the sponge is up";
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 1; }, 5));
    world->Release();
}

TEST_F(EMech4Level, WringingTakesOneHundredDownwardDragEvents) {
    Open();
    Wringing();
    // That makes 150 events in three directions, more than a full wring would need, and the value
    // must still be exactly 0.
    for (Vector2 other : {Vector2{0, 15}, Vector2{15, 0}, Vector2{-15, 0}})
        for (int i = 0; i < 50; ++i)
            Drag(other);
    EXPECT_EQ(level->sikmaVal, 0) << "upward and sideways drags never wring";
    for (int i = 0; i < 99; ++i)
        Drag({0, -15});
    EXPECT_LT(level->sikmaVal, 1);
    // A drag of one pixel counts as much as one of 15: the number of events matters, not their
    // length.
    Drag({0, -1});
    EXPECT_EQ(level->sikmaVal, 1) << "the 100th downward drag wrings it fully";
    EXPECT_FALSE(level->oyunbitti);
    Drag({0, -15});
    EXPECT_TRUE(level->oyunbitti) << "the next downward drag ends the wringing";
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 2; }, 2));
    EXPECT_EQ(game->game.StageCompletions(), 2);
}

TEST_F(EMech4Level, TheTwistPulsesAtEachQuarterItPasses) {
    Open();
    Wringing();
    auto pulses = GameObject::FindObjectOfType<EAnimEvent>();
    int fired = 0;
    float last = pulses->timeraa;
    // One drag every other frame: the quarters lie more than the pulses' half second apart.
    for (int i = 0; i < 99; ++i) {
        Drag({0, -15});
        world->RunFrames(2);
        // The timer falls only when a pulse restarts it, so a lower reading than the last one is
        // counted as a pulse.
        fired += pulses->timeraa < last ? 1 : 0;
        last = pulses->timeraa;
    }
    // With a hundredth of the wring per drag, the quarters are passed around drags 25, 50 and 75.
    // The loop stops at 99, short of the full turn.
    EXPECT_EQ(fired, 3);
}

} // namespace
