/*
 * Checks the bag-running level piece by piece: steering limits, the choice of a slot for each
 * collected item, the end sequence, and the counts the builder refuses. The fixture opens the
 * level at a crawl, so items and the end zone do not come into play by themselves. The tests then
 * call the controller and the end zone directly with chosen items, positions and colliders.
 * Positions, tween counts and the log show the results.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "content/levels/emech5.h"
#include "game/mechanics/e_series/EDragRate.h"
#include "game/mechanics/e_series/bag_runner/EGameEnd5.h"
#include "game/mechanics/e_series/bag_runner/EMech5Controller.h"
#include "game/mechanics/e_series/bag_runner/EPoint4.h"
#include "game/mechanics/e_series/bag_runner/EPointSabit.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class EMech5Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<EMech5Controller> level;

    // A slow run by default: nothing is met unless a test moves it there.
    void Open(content::EMech5Counts counts = {.speed = 0.01f}) {
        Prefab::Register(
            {content::EMech5PrefabName, [counts](GameObject& root) { content::BuildEMech5(root, counts); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::EMech5PrefabName);
        asset->sceneInfo = "Bag Runner";
        asset->stagesCount = 1;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<EMech5Controller>();
        ASSERT_TRUE(world->RunUntil([&] { return level->gamestart; }, 5));
    }
    // A held horizontal stroke of `frames` moves of `step` pixels.
    void Steer(float step, int frames) { world->SwipeBy({540, 700}, {step, 0}, frames); }
    float TargetX() const { return level->playerTarget->position().x; }
    // The whole line must match, trailing spaces included.
    bool Logged(const std::string& text) const {
        const auto& lines = world->log.Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text == text; });
    }
    std::vector<Ref<EPoint4>> Items() const { return GameObject::FindObjectsOfType<EPoint4>(); }
    // Counts the running tweens whose target is this object. The action passed along is empty, so
    // counting changes nothing.
    static int TweensOn(const void* target) {
        return TweenManager::ForEach([target](const TweenCore& t) { return t.target() == target; }, [](TweenCore&) {});
    }
};

TEST_F(EMech5Level, SteeringIsPinnedExactlyAtEachBoundAndLeavesItAtOnce) {
    Open();
    struct Side {
        float step;
        float bound;
    };
    for (Side side : {Side{25, level->rightPoint->position().x}, Side{-25, level->leftPoint->position().x}}) {
        // 60 moves of 25 pixels push well past the bound, and the exact comparison shows that the
        // position is clamped to it.
        Steer(side.step, 60);
        EXPECT_EQ(TargetX(), side.bound) << "pinned at the bound";
        // Only 10 pixels back. If the overshoot were stored, such a short move would be swallowed
        // and the target would still sit on the bound.
        Steer(-side.step / 5, 2);
        EXPECT_LT(std::abs(TargetX()), std::abs(side.bound)) << "steering back moves it off at once";
    }
}

TEST_F(EMech5Level, AnItemTakesTheNearestFreeSlotTheEarlierOnATie) {
    Open();
    auto items = Items();
    auto& slots = level->points;
    ASSERT_GE(slots.size(), 3u);
    // Slots 1 and 2 set mirror-like about the character's middle: a contact there is as near to both.
    slots[1]->transform()->SetLocalPosition({-0.05f, 0, 0});
    slots[2]->transform()->SetLocalPosition({0.05f, 0, 0});
    // The slots sit 0.05 to either side of their parent, so its position is equally far from both.
    Vector3 between = slots[1]->transform()->parent()->position();
    EXPECT_EQ(level->AddObj(*items[0], between).Get(), slots[1]->transform()) << "a tie goes to the earlier slot";
    // The same contact again: slot 1 is now taken, so the other one of the pair is chosen.
    EXPECT_EQ(level->AddObj(*items[1], between).Get(), slots[2]->transform());
    EXPECT_EQ(level->AddObj(*items[2], slots[5]->transform()->position()).Get(), slots[5]->transform());

    // A followed slot that is gone: the item stays where it is.
    items[2]->takipTransform = slots[5]->transform();
    world->RunFrames(2);
    Vector3 left = items[2]->transform()->position();
    // Destroyed at once, so the item's reference is already empty when the next frame runs.
    Engine::DestroyImmediate(slots[5]->gameObject());
    world->RunFrames(5);
    EXPECT_EQ(items[2]->transform()->position(), left);
    // This has to come before the bag is filled, since the missing slot further down logs an error
    // on purpose.
    for (const auto& line : world->log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;

    for (auto& slot : slots)
        if (slot)
            slot->active = true;
    Vector3 at = items[3]->transform()->position();
    // With each remaining slot marked as taken, AddObj finds none and returns an empty reference.
    items[3]->takipTransform = level->AddObj(*items[3], at);
    EXPECT_FALSE(items[3]->takipTransform);
    EXPECT_TRUE(Logged("HATAAAA ")) << "no free slot is an error";
    world->RunFrames(5);
    EXPECT_EQ(items[3]->transform()->position(), at) << "an item with no slot stays behind";
    // Four AddObj calls were made, and the one that found no slot is counted too.
    EXPECT_EQ(level->objects.size(), 4u) << "it is still among the collected";
}

TEST_F(EMech5Level, TheEndSequenceRunsOnceAndItemsWithNoEndPositionStay) {
    Open();
    auto* ends = level->gameEndParent->transform();
    // Immediate destruction lowers the child count within the loop. A deferred one would leave the
    // count unchanged and the loop would not end.
    while (ends->childCount() > 0)
        Engine::DestroyImmediate(ends->GetChild(0)->gameObject());
    EXPECT_FALSE(level->getEndPos());
    auto zone = GameObject::FindObjectOfType<EGameEnd5>();
    auto item = Items()[0];
    auto* itemCollider = item->GetComponent<Collider>().Get();
    auto* playerCollider = level->player->GetComponent<Collider>().Get();
    auto bag = level->canta->GetComponent<Animator>();
    // The item enters before the character, so it is already in the zone when the end sequence
    // begins.
    zone->OnTriggerEnter(*itemCollider);
    zone->OnTriggerEnter(*playerCollider);
    world->RunFor(0.2);
    // The character and the item re-enter the zone while the cut is under way.
    zone->OnTriggerEnter(*playerCollider);
    zone->OnTriggerEnter(*itemCollider);
    EXPECT_EQ(TweensOn(level->myCam->transform()), 2) << "one camera cut: its move and its turn";
    EXPECT_EQ(TweensOn(level->myCam.Get()), 1) << "and its field of view";
    ASSERT_TRUE(world->RunUntil([&] { return bag->enabled(); }, 1));
    // Switched off by hand as a marker: a second sequence would switch the animator on again
    // within the following half second.
    bag->SetEnabled(false);
    world->RunFor(0.5);
    EXPECT_FALSE(bag->enabled()) << "one end sequence: the bag's clip is started once";
    Vector3 at = item->transform()->position();
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 1; }, 3));
    // Further frames after the stage has ended would show a late second completion.
    world->RunFrames(60);
    EXPECT_EQ(level->StageIndex, 1);
    EXPECT_EQ(game->game.StageCompletions(), 1);
    EXPECT_TRUE(item->firlatilior);
    EXPECT_EQ(item->transform()->position(), at) << "thrown with nowhere to go, it stays";
    for (const auto& line : world->log.Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(EMech5Build, ARunThatCouldNeverEndIsRefused) {
    testing_support::TestWorld world;
    // Each case changes only the counts it tests and leaves the rest at their defaults, so the
    // message points to a single cause. The width of 3.9 falls just short of the track's 4 units,
    // and 8 items exceed 7 slots by one.
    const std::pair<content::EMech5Counts, const char*> refused[] = {
        {{.speed = 0}, "EMech5: the run needs a speed above 0 but the level has 0.000000"},
        {{.endZoneWidth = 3.9f}, "EMech5: the end zone must span the track's 4.000000 units but is 3.900000 wide"},
        {{.items = 8, .slots = 7}, "EMech5: the bag needs 8 slots for its items but the level has 7"},
    };
    for (const auto& [counts, message] : refused)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildEMech5(root, counts); }, message);
}

} // namespace
