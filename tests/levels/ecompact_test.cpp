/*
 * Plays the repair level through its scraping, wiping and pressing stages in one run, since each
 * stage is reached only by finishing the one before. The finger is either held still on a drag
 * target or moved round a circle, and the circle's speed decides whether the tool lags behind.
 * Progress is read from the controller's timer and bar values, and the dust from the particle
 * system's play count. A separate test checks that the builder turns down counts too small to
 * finish the level.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/ecompact.h"
#include "game/mechanics/e_series/compact_repair/EController.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ECompactLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<EController> level;

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        // The prefab is handed over directly, so nothing has to be registered or looked up by
        // name.
        asset->ScenePrefab = {content::ECompactPrefabName, [](GameObject& root) { content::BuildECompact(root); }};
        asset->sceneInfo = "Compact Repair";
        asset->stagesCount = 3;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::eskirma;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = EController::instance;
    }
    // Presses on a drag target and holds the finger still for `frames` frames.
    void HoldOn(const Ref<GameObject>& target, int frames) {
        // The point is kept in `finger`, because Circle starts its path from it.
        finger = autoplay::Sight::PointOf(target->transform()->position());
        world->PressAt(finger);
        world->RunFrames(frames);
    }
    // Moves the held finger round a circle of `radius` pixels, `step` radians a frame.
    void Circle(float radius, float step, int frames) {
        // The centre lies one radius to the left, so angle 0 is the held point itself and the
        // first move is a single step along the arc. `finger` is not updated, so a repeated call
        // starts again from the same place.
        Vector2 centre = finger - Vector2(radius, 0);
        for (int i = 1; i <= frames; ++i) {
            float a = step * static_cast<float>(i);
            world->DragTo(centre + Vector2(std::cos(a), std::sin(a)) * radius);
            world->RunFrames(1);
        }
    }
    Vector2 finger{0, 0};
};

TEST_F(ECompactLevel, TheBarsAdvanceOnlyWhileTheToolLagsItsTarget) {
    Open();
    ASSERT_TRUE(world->RunUntil([&] { return level->myType == EController::E_CONTROL_TYPE::KAZIMA; }, 5));
    HoldOn(level->malaTempObj, 60);
    // The 60 frames before this reading give the trowel time to reach its target. From then on the
    // timer must not change at all, hence the exact comparison.
    const float held = level->kaziciTimer;
    world->RunFrames(30);
    EXPECT_EQ(level->kaziciTimer, held) << "a trowel resting on its target scrapes nothing";
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // At 150 pixels and 0.15 radians the finger moves about 22 pixels a frame, enough to
            // keep the trowel behind.
            Circle(150, 0.15f, 10);
            return level->once1;
        },
        10));
    world->Release();

    ASSERT_TRUE(world->RunUntil([&] { return level->myType == EController::E_CONTROL_TYPE::SILME; }, 5));
    HoldOn(level->siliciTempObj, 30);
    EXPECT_EQ(level->bezBarValue, 0) << "a cloth resting on its target wipes nothing";
    // This is about 2 pixels a frame, which the cloth can follow. The next circle, 260 pixels at
    // 0.3 radians, moves about 78 a frame and leaves it behind.
    Circle(100, 0.02f, 30);
    EXPECT_EQ(level->bezBarValue, 0) << "a cloth that keeps up with its target wipes nothing";
    Circle(260, 0.3f, 30);
    EXPECT_GT(level->bezBarValue, 0);
    ASSERT_TRUE(world->RunUntil(
        [&] {
            Circle(260, 0.3f, 10);
            return level->myType != EController::E_CONTROL_TYPE::SILME;
        },
        10));
    EXPECT_LE(level->bezBarValue, 0.9f);
    world->Release();

    // Pressing: a dust puff every second frame while the head is below the rim.
    ASSERT_TRUE(world->RunUntil([&] { return level->myType == EController::E_CONTROL_TYPE::BASTIRMA; }, 5));
    HoldOn(level->duzelticiTemp, 1);
    auto puff = level->particleDman->GetComponentInChildren<ParticleSystem>(true);
    ASSERT_TRUE(puff);
    Transform* head = level->duzeltici->GetChild(0);
    int puffs = 0;
    int below = 0;
    bool puffedLastFrame = false;
    for (int frame = 0; frame < 120; ++frame) {
        // The head's height is sampled before the frame runs and the play count is compared across
        // it, so each puff is set against the position that led to it.
        below += head->localPosition().y < 0 ? 1 : 0;
        const int before = puff->playCount();
        world->RunFrames(1);
        const bool puffed = puff->playCount() > before;
        EXPECT_FALSE(puffed && puffedLastFrame) << "frame " << frame;
        puffs += puffed ? 1 : 0;
        puffedLastFrame = puffed;
    }
    EXPECT_GT(below, 0) << "the head goes down and up every half second";
    // No two puffs in a row sets the upper limit and this the lower one: 40 frames below the rim
    // need at least 20 puffs.
    EXPECT_GE(puffs * 2, below);
    world->Release();
}

TEST(ECompactBuild, ALevelThatCouldNeverEndIsRefused) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildECompact(root, {.pieces = 150}); },
                                  "ECompact: the pressing needs 151 pieces but the level has 150");
    // 169 pieces satisfy the need for 151, so the refusal can come only from the tools.
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildECompact(root, {.pieces = 169, .tools = 2}); },
                                  "ECompact: the tool panel needs 3 trowels but the level has 2");
}

} // namespace
