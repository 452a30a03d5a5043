/*
 * Plays the eyeshadow level: painting target points until enough are covered, then peeling two
 * tapes one after the other. Painting places the brush straight on each point, while peeling uses
 * simulated vertical finger drags. The tests check the painting threshold, the strict order of the
 * tapes and that the drag direction makes no difference. A last test covers the counts the builder
 * refuses.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/emech8.h"
#include "game/mechanics/e_series/eyeshadow_tape/EMech8Controller.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class EMech8Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<EMech8Controller> level;

    // A test can pass its own counts to get round numbers. Painting must already be active on
    // return, as the brush helpers do not wait for it.
    void Open(content::EMech8Counts counts = {}) {
        Prefab::Register(
            {content::EMech8PrefabName, [counts](GameObject& root) { content::BuildEMech8(root, counts); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::EMech8PrefabName);
        asset->sceneInfo = "Eyeshadow And Tape";
        asset->stagesCount = 2;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::farrenk;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<EMech8Controller>();
        ASSERT_TRUE(world->RunUntil([&] { return level->stage == EMech8Controller::STAGE::BOYA; }, 5));
    }
    // The brush is put on a point for one frame: one point is counted.
    void BrushOn(int point) {
        Vector3 at = level->positions->GetChild(point)->position();
        // Both transforms are set to the same point, so neither is left at the previous one when
        // the frame runs.
        level->fircaTEMP->SetPosition(at);
        level->firca->SetPosition(at);
        world->RunFrames(1);
    }
    // Visits the points in child order from the first, so `points` must not exceed the number the
    // level was built with.
    void Paint(int points) {
        for (int i = 0; i < points; ++i)
            BrushOn(i);
    }
    // A vertical drag of the finger, `frames` frames of `dy` pixels each (negative: down the screen).
    void Drag(int frames, float dy = -20) {
        // The start height depends on the direction, which leaves room for the stroke: ten frames
        // at -20 go from 1400 down to 1200.
        Vector2 finger{540, dy < 0 ? 1400.0f : 600.0f};
        world->PressAt(finger);
        // The press gets a frame of its own, so the first move counts as a drag from a finger
        // already down.
        world->RunFrames(1);
        for (int i = 0; i < frames; ++i) {
            finger.y += dy;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        world->Release();
        world->RunFrames(1);
    }
};

TEST_F(EMech8Level, PaintingEndsOnlyPastNinetyPercentOfThePoints) {
    // Ten points make the limit easy to hit exactly: nine give 0.9, which must not be enough, and
    // the tenth gives 1.
    Open({.points = 10});
    Paint(9);
    EXPECT_EQ(level->count, 9);
    EXPECT_FALSE(level->stage1once) << "0.9 is not yet past 90 %";
    BrushOn(9);
    EXPECT_TRUE(level->stage1once);
    EXPECT_FLOAT_EQ(level->bar->fillAmount(), 1);
    // The flag is set while the stage is still the painting one, so code that waits for the stage
    // to change must not rely on the flag alone.
    EXPECT_EQ(level->stage, EMech8Controller::STAGE::BOYA) << "painting goes on for a second";
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 1; }, 5));
    EXPECT_EQ(game->game.StageCompletions(), 1);
}

TEST_F(EMech8Level, TheTapesPeelStrictlyOneAfterTheOther) {
    Open();
    // 24 points are enough to pass the threshold in the default level.
    Paint(24);
    ASSERT_TRUE(world->RunUntil([&] { return level->stage2Started; }, 5));
    Drag(6);
    EXPECT_LT(level->sagBantValue, 1) << "the right tape peels first";
    // A tape's value starts at 1 and falls as it peels, so exactly 1 means untouched.
    EXPECT_EQ(level->solBantValue, 1);
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // Each poll makes a whole new stroke, and the left tape is checked after every one, up
            // to the stroke that removes the right tape.
            Drag(10);
            EXPECT_EQ(level->solBantValue, 1) << "the left tape waits for the right one";
            return !level->sagBant->gameObject()->activeSelf();
        },
        10));
    EXPECT_FALSE(level->stage2Started);
    // Its twitch is under way: drags change nothing until it settled.
    Drag(2);
    EXPECT_FALSE(level->stage2Started2);
    ASSERT_TRUE(world->RunUntil([&] { return level->stage2Started2; }, 2));
    EXPECT_EQ(level->solBantValue, 1);
    ASSERT_TRUE(world->RunUntil(
        [&] {
            Drag(10);
            return !level->solBant->gameObject()->activeSelf();
        },
        10));
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 2; }, 2));
    // One completion for the painting and one for the tapes.
    EXPECT_EQ(game->game.StageCompletions(), 2);
}

TEST_F(EMech8Level, UpwardAndDownwardDragsPeelAlike) {
    Open();
    Paint(24);
    ASSERT_TRUE(world->RunUntil([&] { return level->stage2Started; }, 5));
    float peeled[2];
    const float moves[2] = {-20, 20};
    for (int i = 0; i < 2; ++i) {
        const float before = level->sagBantValue;
        Drag(5, moves[i]);
        // The value falls while peeling, so old minus new is the amount peeled.
        peeled[i] = before - level->sagBantValue;
    }
    // Without this check two drags that did nothing would also count as equal.
    EXPECT_GT(peeled[0], 0);
    EXPECT_NEAR(peeled[1], peeled[0], 1e-5f) << "up as down";
}

TEST(EMech8Build, ALevelThatCouldNeverEndIsRefused) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildEMech8(root, {.points = 0}); },
                                  "EMech8: the painting needs at least 1 target point but the level has 0");
    // Ten points are enough for the painting, so it is the two eyeshadows that cause the refusal.
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildEMech8(root, {.points = 10, .variants = 2}); },
                                  "EMech8: the tool panel needs 3 eyeshadows but the level has 2");
}

} // namespace
