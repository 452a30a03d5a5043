/*
 * Checks a three-stage lipstick level: melt, pour, then painting the lips by touching target
 * colliders. Open waits until the melt accepts input, and the tests get through the first two
 * stages by holding the finger down. Painting is done by moving the lipstick object straight onto
 * the targets. The completions counted by the game show that the level ends once and no more.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/gglipsmix.h"
#include "game/mechanics/ea_gg_series/gg/LipStickMixManager.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

TEST(GGLipsMixBuild, RefusesLipsWithFewerThan17Targets) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildGGLipsMix(root, {16}); },
                                  "GGLipsMix: the lips needs 17 paint targets but the level has 16");
}

class GGLipsMixLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<LipStickMixManager> level;
    const Vector2 centre{540, 960};

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::GGLipsMixPrefabName,
                              static_cast<void (*)(GameObject&)>(content::BuildGGLipsMix)};
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<LipStickMixManager>();
        ASSERT_TRUE(world->RunUntil([&] { return level->canstartmelting; }, 5));
    }
};

// A finger held from the melt into the pour does not pour until it is lifted and pressed again.
TEST_F(GGLipsMixLevel, AFingerHeldAcrossAStageChangeDoesNotCount) {
    Open();
    world->PressAt(centre);
    ASSERT_TRUE(world->RunUntil([&] { return level->stageIndex == 1 && level->canstartliquid; }, 10));
    Animator* fill = level->kabadolmabs->GetComponent<Animator>().Get();
    world->RunFor(0.5);
    EXPECT_FALSE(level->touch->clicked);
    EXPECT_EQ(fill->speed, 0) << "held since the melt";
    world->Release();
    // These frames let the release be noticed before the new press, which is what makes it a fresh
    // one.
    world->RunFrames(2);
    world->PressAt(centre);
    world->RunFrames(2);
    EXPECT_EQ(fill->speed, 1) << "pressed again";
    world->Release();
}

// Each distinct target counts once; the 17th ends the paint stage, and the level, once 1.5 s later.
TEST_F(GGLipsMixLevel, The17thDistinctTargetEndsTheLevelOnce1500msLater) {
    Open();
    for (int stage = 0; stage < 2; ++stage) {
        // Either flag will do, since the first round waits for the melt and the second for the
        // pour.
        ASSERT_TRUE(world->RunUntil([&] { return level->canstartmelting || level->canstartliquid; }, 10));
        world->PressAt(centre);
        ASSERT_TRUE(world->RunUntil([&] { return level->stageIndex > stage; }, 10)) << "stage " << stage;
        world->Release();
    }
    ASSERT_TRUE(world->RunUntil([&] { return level->paintableLipstick->activeSelf(); }, 15));
    std::vector<Ref<GameObject>> targets;
    // Inactive objects are searched too. The paint targets are told apart by layer 5, and there
    // are 18, one more than needed, so one is left for use after the end.
    for (const auto& collider : level->gameObject()->GetComponentsInChildren<Collider>(true))
        if (collider->gameObject()->layer() == 5)
            targets.emplace_back(collider->gameObject());
    ASSERT_EQ(targets.size(), 18u);
    Transform* lipstick = level->paintableLipstick->transform();
    auto paint = [&](const Ref<GameObject>& target) {
        Vector3 at = target->transform()->position();
        // The lipstick keeps its own z and moves only in x and y; three frames give the contact
        // time to register.
        lipstick->SetPosition({at.x, at.y, lipstick->position().z});
        world->RunFrames(3);
    };
    // Going back to target 0 each round makes 32 placements on 16 distinct targets. If repeats
    // counted, the stage would end before the loop does.
    for (int i = 0; i < 16; ++i) {
        paint(targets[static_cast<std::size_t>(i)]);
        paint(targets[0]);
    }
    EXPECT_TRUE(level->paintableLipstick->activeSelf()) << "16 distinct targets, the first met again and again";
    paint(targets[16]);
    EXPECT_FALSE(level->paintableLipstick->activeSelf());
    const double ended = Time::time;
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 3; }, 3));
    EXPECT_NEAR(Time::time - ended, 1.5, 0.05);
    // The lipstick is switched on again to touch the unused 18th target. The 2 s that follow
    // outlast the 1.5 s delay, so a second ending would have shown up in the counts.
    level->paintableLipstick->SetActive(true);
    paint(targets[17]);
    world->RunFor(2);
    EXPECT_EQ(game->game.StageCompletions(), 3);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

} // namespace
