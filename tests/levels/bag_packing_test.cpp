/*
 * Plays the bag-packing level with simulated presses and drags, and checks what is counted, what
 * goes back and when the stage completes. Open starts the game and waits until it takes play,
 * Carry moves one item over the bag, and the tests then read the result from the level object and
 * the game's completion counters. One test bypasses the finger and hands the bag a collision
 * directly. The builder test starts no game: it checks the message given for counts that cannot
 * work.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/bag_packing.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7.h"
#include "game/mechanics/ea_gg_series/bag_packing/Ea_m7_bag.h"
#include "game/mechanics/ea_gg_series/bag_packing/Eaobject_m7.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class BagPackingLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::BagPackingPrefabName, [](GameObject& root) { content::BuildBagPacking(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        // The lookup result is dereferenced at once, so the prefab has to be registered first.
        asset->ScenePrefab = *Prefab::Find(content::BagPackingPrefabName);
        asset->stagesCount = 1;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Isplay; }, 3));
        world->RunFor(0.5);
    }
    static Ea_m7& Level() { return *Ea_m7::Ea; }
    // Presses the item and steers the finger until it stands over the bag or the bag takes it, then lets go.
    void Carry(const Ref<GameObject>& item) {
        Vector3 to = Level().Bagpoints->position();
        Vector2 finger = autoplay::Sight::PointOf(item->transform()->position());
        world->PressAt(finger);
        world->RunFrames(1);
        // Target goes empty when the bag takes the item, which ends the drag early; otherwise it
        // stops after 90 frames. If the press has not picked the item up within its single frame,
        // no drag happens at all.
        for (int i = 0; i < 90 && Level().Target; ++i) {
            Vector3 at = item->transform()->position();
            // Both points are projected at the item's current height, so the gap covers only the
            // way across the table and a lifted item does not skew it. Closing 0.3 of the gap per
            // frame corrects as it goes: for an item that follows the finger exactly, 100 pixels
            // shrink to 70, then 49.
            finger += (autoplay::Sight::PointOf({to.x, at.y, to.z}) - autoplay::Sight::PointOf(at)) * 0.3f;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        world->Release();
        world->RunFrames(1);
    }
};

TEST_F(BagPackingLevel, AnUnwantedItemNeverCountsAndTheLevelEndsOnce3Point1SecondsAfterTheThird) {
    Open();
    std::vector<Ref<GameObject>> wanted;
    Ref<GameObject> unwanted;
    // The conditional chooses what is assigned to: a wanted item gets a new entry in the list,
    // another one overwrites `unwanted`, so the last unwanted item is the one tested.
    for (auto& item : Level().Clears)
        (item->GetComponent<Eaobject_m7>()->Selected ? wanted.emplace_back(item) : unwanted) = item;
    ASSERT_EQ(wanted.size(), 3u);
    Vector3 home = unwanted->transform()->position();
    Carry(unwanted);
    world->RunFor(1);
    EXPECT_EQ(Level().Finishvalue, 0) << "an unwanted item never counts";
    EXPECT_LT(Vec3::Distance(unwanted->transform()->position(), home), 0.02f) << "it is thrown back";

    for (auto& item : wanted)
        Carry(item);
    ASSERT_TRUE(world->RunUntil([] { return Level().Finishvalue == 3; }, 2));
    // Read on the frame the count is seen to reach 3, so the 3.1 s run from the third count and
    // not from the last release.
    double third = Time::time;
    EXPECT_TRUE(wanted[0]->GetComponent<Rigidbody>()->isKinematic) << "a packed item stays out of the physics";
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 5));
    EXPECT_NEAR(Time::time - third, 3.1, 0.05);
    // The extra time would let a repeated completion show up.
    world->RunFor(2);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

// A wanted item packed through a collision stays shown in the bag; while another item is in the hand it gets its
// solid collider and its physics back.
TEST_F(BagPackingLevel, AnItemPackedByCollisionGetsItsPhysicsBackWhileAnotherIsCarried) {
    Open();
    std::vector<Ref<GameObject>> wanted;
    for (auto& item : Level().Clears)
        if (item->GetComponent<Eaobject_m7>()->Selected)
            wanted.push_back(item);
    ASSERT_EQ(wanted.size(), 3u);
    auto body = wanted[0]->GetComponent<Rigidbody>();
    auto collider = wanted[0]->GetComponent<BoxCollider>();
    // Only the collider and the body are filled in; calling the handler directly packs the item
    // without any press or drag.
    Collision contact;
    contact.collider = collider.Get();
    contact.rigidbody = body.Get();
    Level().Bag->GetComponent<Ea_m7_bag>()->OnCollisionEnter(contact);
    world->RunFor(0.6);
    ASSERT_EQ(Level().Finishvalue, 1);
    ASSERT_TRUE(wanted[0]->activeSelf()) << "packed through a collision it stays shown";
    // Longer than the 0.3 s between checks, so a check passes with an empty hand and must leave
    // the item as it is. That ties the later change to the item being held.
    world->RunFor(0.5);
    EXPECT_TRUE(body->isKinematic) << "nothing in the hand";
    EXPECT_FALSE(collider->enabled());

    world->PressAt(autoplay::Sight::PointOf(wanted[1]->transform()->position()));
    world->RunFrames(1);
    ASSERT_EQ(Level().Target.Get(), wanted[1]->transform());
    // The check comes every 0.3 s; the bag may take the item back at its next contact.
    bool physical = false, solid = false;
    // 25 frames are about 0.42 s, enough for one check. Both flags are taken in the same frame and
    // the loop stops at the first physical one, because a later contact may undo the state.
    for (int frame = 0; frame < 25 && !physical; ++frame) {
        world->RunFrames(1);
        physical = !body->isKinematic;
        solid = collider->enabled() && !collider->isTrigger;
    }
    EXPECT_TRUE(physical) << "another item is in the hand";
    EXPECT_TRUE(solid);
    world->Release();
    world->RunFor(1);
    EXPECT_EQ(Level().Finishvalue, 1) << "it counts once";
}

// Each case changes one count and leaves the others at their defaults, so the refusal comes from
// that count.
TEST_F(BagPackingLevel, TheBuilderRefusesAChecklistWithoutItsThreeWantedItemsOrBagPoints) {
    struct Case {
        content::BagPackingCounts counts;
        const char* message;
    } cases[] = {
        {{.wanted = 2}, "EaBagPacking: the checklist needs 3 wanted items but the level has 2"},
        {{.bagPoints = 2}, "EaBagPacking: the bag needs 3 points but the level has 2"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildBagPacking(root, c.counts); }, c.message);
}

} // namespace
