/*
 * Plays the two-stage kart level with a scripted finger and checks the cream clip and the stamp
 * that follows it. Open builds the level, fills game and level, and returns once the card is
 * active, so it has to run first in a test. The tests then press, drag and release while advancing
 * the world by frames or seconds, and read the level's state between those steps.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/ggkart.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "platform/engine/Screen.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

class GGKartLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<GlobalMechanicManager_GG> level;

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::GGKartPrefabName, content::BuildGGKart};
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
        ASSERT_TRUE(world->RunUntil([&] { return level->kart->activeSelf(); }, 5));
    }
};

// The cream clip moves only while the finger drags on; held still past the 0.2 s check, it stops.
TEST_F(GGKartLevel, TheCreamPlaysOnlyWhileTheFingerDrags) {
    Open();
    auto& clip = *level->kremsivamaanim;
    auto& touch = *level->touchKart;
    Vector2 at{300, 900};
    world->RunFor(0.5);
    EXPECT_EQ(clip.speed, 0) << "no finger";
    world->PressAt(at);
    // Moves the finger right by 8 pixels a frame, 24 x 8 = 192 in all, so it is still moving on
    // the last frame before the check.
    for (int i = 0; i < 24; ++i) {
        at.x += 8;
        world->DragTo(at);
        world->RunFrames(1);
    }
    ASSERT_TRUE(touch.draggingCurrently);
    EXPECT_EQ(clip.speed, 1) << "dragging to the right";
    world->RunFor(0.5);
    EXPECT_FALSE(touch.draggingCurrently);
    EXPECT_EQ(clip.speed, 0) << "held still";
    world->Release();
}

// Held, the stamp comes down onto the card; once it has stamped it is lifted off the card, never pushed into it.
TEST_F(GGKartLevel, TheStampLiftsOffTheCardAfterStamping) {
    Open();
    Vector2 at{200, 900};
    world->PressAt(at);
    // Sweeps right and jumps back to 200 once x has passed 900, so x peaks at 904. The 600-frame
    // cap keeps the loop finite if the cream stage does not end.
    for (int i = 0; i < 600 && level->kartStageIndex == 0; ++i) {
        at.x = at.x > 900 ? 200 : at.x + 8;
        world->DragTo(at);
        world->RunFrames(1);
    }
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return level->damga->activeSelf(); }, 3));
    world->RunFor(0.5);
    Transform* stamp = level->damga->transform();
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([&] { return !level->candowndamga; }, 5)) << "stamped";
    world->Release();
    const float lowest = stamp->localPosition().y;
    // Starts at the stamped pose and can only fall, so equality at the end means that no later
    // sample lay lower.
    float least = lowest;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            least = std::min(least, stamp->localPosition().y);
            return game->game.StageCompletions() == 2;
        },
        6));
    EXPECT_FLOAT_EQ(least, lowest) << "nothing moves it below its lowest pose";
    EXPECT_GT(stamp->localPosition().y, lowest + 0.005f) << "lifted off the card";
}

// A finger kept down from the cream into the stamp's stage does not drive the stamp before that stage shows it.
TEST_F(GGKartLevel, AFingerKeptDownFromTheCreamLeavesTheHiddenStampAlone) {
    Open();
    Transform* stamp = level->damga->transform();
    // Copied before the first press, so a shift during the cream stage would show as well as one
    // after it.
    const Vector3 rest = stamp->localPosition();
    Vector2 at{200, 900};
    world->PressAt(at);
    ASSERT_TRUE(world->RunUntil(
        [&] {
            at.x += 4;
            world->DragTo(at);
            return level->kartStageIndex == 1;
        },
        10));
    // The stage index is already 1 while the stamp is still inactive; the held finger is tested in
    // exactly this gap.
    ASSERT_FALSE(level->damga->activeSelf());
    world->RunFor(0.3);
    EXPECT_EQ(stamp->localPosition(), rest) << "the stamp is still hidden";
    ASSERT_TRUE(world->RunUntil([&] { return level->damga->activeSelf(); }, 2));
    world->Release();
}

} // namespace
