/*
 * Checks how the polish mixing level blends two colours and when a pour adds to the total. The
 * blend test calls Mix directly, without a world or a level. The pour test opens the level, tilts
 * the red bottle by dragging down from it, and compares kirmiziDeger, which grows while the bottle
 * pours, with totalVal, which waits for a warm-up.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/yoltmech2.h"
#include "game/mechanics/e_series/polish_mix/YoltMech2Controller.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

TEST(YoltMech2Mix, TheMixIsThePolishesWeightedByTheirPouredAmounts) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 0.5f};
    const Color last{0.3f, 0.3f, 0.3f, 1};
    struct Case {
        float redWeight, blueWeight;
        Color expected;
    };
    // Each channel is (red x redWeight + blue x blueWeight) / (redWeight + blueWeight). For
    // weights 3 and 1 the red is 3 / 4 = 0.75 and the alpha (3 x 1 + 1 x 0.5) / 4 = 0.875. Two
    // zero weights leave nothing to divide by, hence last.
    const Case cases[] = {
        {1, 0, red},
        {0, 2, blue},
        {1, 1, {0.5f, 0, 0.5f, 0.75f}},
        {3, 1, {0.75f, 0, 0.25f, 0.875f}},
        // Nothing poured and no authored weight: no mix, the last colour stays.
        {0, 0, last},
    };
    for (const auto& c : cases) {
        Color mix = YoltMech2Controller::Mix(red, c.redWeight, blue, c.blueWeight, last);
        EXPECT_FLOAT_EQ(mix.r, c.expected.r) << c.redWeight << " : " << c.blueWeight;
        EXPECT_FLOAT_EQ(mix.g, c.expected.g) << c.redWeight << " : " << c.blueWeight;
        EXPECT_FLOAT_EQ(mix.b, c.expected.b) << c.redWeight << " : " << c.blueWeight;
        EXPECT_FLOAT_EQ(mix.a, c.expected.a) << c.redWeight << " : " << c.blueWeight;
    }
}

class YoltMech2Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<YoltMech2Controller> level;

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::YoltMech2PrefabName, content::BuildYoltMech2};
        asset->sceneInfo = "Polish Mix";
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<YoltMech2Controller>();
        ASSERT_TRUE(world->RunUntil([&] { return level->gamestart; }, 5));
        // The camera has settled over the bottles.
        world->RunFor(3.5);
    }
};

// The full tilt lies 400 pixels below the press, on a screen 2400 pixels high too.
TEST_F(YoltMech2Level, APourCountsOnlyAboveTilt095AndAfterItsWarmUp) {
    Screen::height = 2400;
    Open();
    const float full = 400;
    // Taken after Open has let the camera settle, since a screen point found while it still moved
    // would no longer lie on the bottle.
    Vector2 press = autoplay::Sight::PointOf(level->kirmiziObj->position());
    const float redBefore = level->kirmiziDeger;
    world->PressAt(press);
    world->RunFrames(2);
    ASSERT_TRUE(level->kirmiziTutuldu);
    // 0.94 x 400 = 376 pixels down gives tilt 0.94, just under the limit; the later drag to 384
    // pixels gives 0.96.
    world->DragTo(press - Vector2(0, 0.94f * full));
    world->RunFor(1);
    EXPECT_NEAR(level->kirmiziVal, 0.94f, 1e-3f);
    EXPECT_EQ(level->kirmiziDeger, redBefore) << "tilt 0.94 does not pour";
    EXPECT_EQ(level->totalVal, 0);

    world->DragTo(press - Vector2(0, 0.96f * full));
    world->RunFor(0.4);
    EXPECT_GT(level->kirmiziDeger, redBefore) << "tilt 0.96 pours";
    EXPECT_EQ(level->totalVal, 0) << "the first half second of a pour does not count";
    world->RunFor(0.3);
    EXPECT_GT(level->totalVal, 0);

    // A new pour warms up again.
    world->Release();
    world->RunFor(1);
    ASSERT_LE(level->kirmiziVal, 0) << "back at rest";
    // totalVal is above zero by now, so the second warm-up is measured against this value; the 0.4
    // s below stays inside the half second.
    const float counted = level->totalVal;
    world->PressAt(press);
    world->RunFrames(2);
    world->DragTo(press - Vector2(0, full));
    world->RunFor(0.4);
    EXPECT_EQ(level->totalVal, counted);
    // The finger is still down at full tilt, so the pour carries on until the game ends.
    ASSERT_TRUE(world->RunUntil([&] { return level->isgameend; }, 10));
    EXPECT_FALSE(level->tutorial->gameObject()->activeSelf()) << "the pour hint hides at the game's end";
    world->Release();
}

} // namespace
