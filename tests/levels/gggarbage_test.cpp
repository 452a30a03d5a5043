/*
 * Checks a sorting level in which items are dragged from a table into one of two containers with
 * lids. The build test feeds in item tables that could not be cleared and compares the refusal
 * message. The level test follows one item through pick-up, release over a closed lid, the wait,
 * the flight and the landing, while a second item is already in the hand.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/gggarbage.h"
#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/mechanics/ea_gg_series/gg/ObjectHolder.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

TEST(GGGarbageBuild, RefusesATableThatCouldNeverBeCleared) {
    struct Case {
        content::GGGarbageItems items;
        std::string message;
    };
    const Case cases[] = {
        {{}, "GGGarbage: the table needs 1 items but the level has 0"},
        {{{"Cop", "Sink"}}, "GGGarbage: item 2 belongs in \"Sink\", which is neither the bin nor the box"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh world, so nothing left by one refused build can affect the next.
        testing_support::TestWorld world;
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildGGGarbage(root, c.items); }, c.message);
    }
}

class GGGarbageLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<GlobalMechanicManager_GG> level;

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::GGGarbagePrefabName,
                              static_cast<void (*)(GameObject&)>(content::BuildGGGarbage)};
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
        ASSERT_TRUE(world->RunUntil([&] { return level->isGarbageStageStarted; }, 5));
        world->RunFor(0.5);
    }
};

// Let go over its closed container, an item stays put while the lid opens (0.2 s), then flies in; the next item,
// picked up meanwhile, stays in the hand when the first one lands.
TEST_F(GGGarbageLevel, ADropIntoAClosedContainerWaitsForTheLid) {
    Open();
    Ref<GameObject> item = level->AllObjects[0];
    auto* box = level->cop->GetComponent<BoxesGarbage>().Get();
    Vector3 drop = box->MyPos->position();
    world->PressAt(autoplay::Sight::PointOf(item->transform()->position()));
    world->RunFrames(2);
    ASSERT_EQ(level->currentHoldedObject, item);
    world->DragTo(autoplay::Sight::PointOf(drop - Vector3(0, 0.6f, 0)));
    ASSERT_TRUE(world->RunUntil([&] { return box->iskapakacik; }, 2)) << "the lid opens over its own container";
    // The lid has opened by itself over the held item, so it is shut by hand to reach the case
    // under test: item in place, container closed. The item must still be marked as triggered
    // afterwards.
    box->KapakKapat();
    ASSERT_TRUE(world->RunUntil([&] { return !box->iskapakacik; }, 1));
    ASSERT_TRUE(item->GetComponent<ObjectHolder>()->triggered);
    world->Release();
    world->RunFrames(1);
    const Vector3 released = item->transform()->position();
    // One frame and 0.18 s after the release still fall within the 0.2 s the lid takes. The
    // further 0.2 s below go well past it, so by then the item must have moved.
    world->RunFor(0.18);
    EXPECT_LT(Vec3::Distance(item->transform()->position(), released), 1e-4f) << "waiting for the lid";
    world->RunFor(0.2);
    EXPECT_GT(Vec3::Distance(item->transform()->position(), released), 0.05f) << "flying in";
    Ref<GameObject> next = level->AllObjects[1];
    world->PressAt(autoplay::Sight::PointOf(next->transform()->position()));
    world->RunFrames(2);
    ASSERT_EQ(level->currentHoldedObject, next);
    ASSERT_TRUE(world->RunUntil([&] { return !item->activeSelf(); }, 1));
    EXPECT_EQ(level->puttedcount, 1);
    // Had the landing cleared the held object without comparing it, the second item would have
    // dropped out of the hand here.
    EXPECT_EQ(level->currentHoldedObject, next) << "the landing item lets go of itself only";
    world->Release();
}

} // namespace
