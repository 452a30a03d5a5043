/*
 * Plays the pair bags level by dragging items with a simulated finger and checks slots, poses,
 * layers and haptic pulses. Open must run first, because Level() goes through the static
 * Eamanager_m6::Ea and Items() searches below that object. Carry does the dragging by watching
 * where the item really is and correcting the finger each frame, so the tests need not know how
 * the item hangs from the finger. The last test checks that the builder rejects unusable counts.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/pair_bags.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eamanager_m6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Eaobjectcontrollerm6.h"
#include "game/mechanics/ea_gg_series/pair_bags/Myobject_ea.h"
#include "platform/engine/Prefab.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class PairBagsLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::PairBagsPrefabName, [](GameObject& root) { content::BuildPairBags(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::PairBagsPrefabName);
        asset->stagesCount = 1;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Isplay; }, 3));
    }
    static Eamanager_m6& Level() { return *Eamanager_m6::Ea; }
    static std::vector<Ref<Myobject_ea>> Items() {
        return Level().gameObject()->GetComponentsInChildren<Myobject_ea>();
    }
    // Presses the item and steers the finger until it stands over `to`, then lets go.
    void Carry(Myobject_ea& item, const Vector3& to) {
        // The Ref turns false if the item is destroyed on the way, which ends the loop before its
        // transform is read again.
        Ref<Myobject_ea> held = &item;
        Vector2 finger = autoplay::Sight::PointOf(item.transform()->position());
        world->PressAt(finger);
        world->RunFrames(1);
        for (int i = 0; i < 90 && held; ++i) {
            Vector3 at = held->transform()->position();
            // Moves the finger by 30% of the remaining screen gap. Both points use the item's
            // current height, so only x and z are corrected. A gap of 100 pixels moves the finger
            // 30, and if the item follows pixel for pixel the next step is 21.
            finger += (autoplay::Sight::PointOf({to.x, at.y, to.z}) - autoplay::Sight::PointOf(at)) * 0.3f;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        world->Release();
        world->RunFrames(1);
    }
    // Counts medium impacts at or after `from`, so pulses of earlier actions in the same test stay
    // out of the result.
    static int MediumPulses(double from) {
        int n = 0;
        for (const auto& pulse : Haptics::Pulses())
            n += pulse.preset == HapticPreset::MediumImpact && pulse.time >= from ? 1 : 0;
        return n;
    }
};

TEST_F(PairBagsLevel, AMismatchedSecondItemGoesHomeWithOnePulseWhileTheFirstKeepsItsSlot) {
    Open();
    auto items = Items();
    Ref<Myobject_ea> first = items[0], other;
    // There is no break, so the last item with a different Index wins; any such item is a mismatch
    // for the first.
    for (auto& item : items)
        if (item->Index != first->Index)
            other = item;
    ASSERT_TRUE(other);
    world->RunFor(0.3);
    Vector3 home = other->transform()->position();
    Carry(*first, Level().Objcontroller->LeftPosition->position());
    ASSERT_TRUE(first->Isleft);
    // Taken after the first item is placed, so that a pulse from that placement is not counted
    // against the mismatch.
    double before = Time::time;
    Carry(*other, Level().Objcontroller->RightPosition->position());
    world->RunFor(0.5);
    EXPECT_EQ(MediumPulses(before), 1);
    EXPECT_LT(Vec3::Distance(other->transform()->position(), home), 0.01f) << "it goes back to its first pose";
    EXPECT_FALSE(other->Isleft || other->Isright);
    EXPECT_TRUE(first->Isleft && Level().Objcontroller->IsLeft) << "the first item keeps its slot";
    EXPECT_TRUE(Level().IsRay) << "picking resumes";
}

TEST_F(PairBagsLevel, AnItemThatFallsIntoTheCatchZoneComesBackOnItsOwnLayer) {
    Open();
    world->RunFor(0.3);
    auto item = Items()[2];
    const int layer = item->gameObject()->layer();
    // An item already on layer 0 could not show whether its own layer was restored or merely reset
    // to the default.
    ASSERT_NE(layer, 0);
    Vector3 home = item->transform()->position();
    item->transform()->SetPosition({0, -1, 0.3f});
    world->RunFrames(3);
    EXPECT_EQ(item->gameObject()->layer(), layer);
    EXPECT_LT(Vec3::Distance(item->transform()->position(), home), 0.05f);
}

TEST_F(PairBagsLevel, TheBuilderRefusesFewerPairsOrBagsThanPairsToBag) {
    struct Case {
        content::PairBagsCounts counts;
        const char* message;
    } cases[] = {
        {{.bags = 2}, "EaPairBags: bagging needs 3 bags but the level has 2"},
        {{.pairs = 2}, "EaPairBags: bagging needs 3 item pairs but the level has 2"},
        {{.finish = 0}, "EaPairBags: the level needs at least 1 pair to bag but it asks 0"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildPairBags(root, c.counts); }, c.message);
}

} // namespace
