/*
 * Checks the four glass repair stages: striking shards, wiping the cloth markers, gluing, and
 * fitting the new pane. Open starts the level and waits for the hammer; ToCloth and ToPane then
 * get through the earlier stages by calling trigger handlers and destroying markers directly, so
 * only the pane test uses finger input. ToPane runs ToCloth itself, and both need Open first. The
 * last test skips Open and hands the builder counts that it has to reject.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/glass_repair.h"
#include "game/mechanics/ea_gg_series/glass_repair/Eamanager.h"
#include "game/mechanics/ea_gg_series/glass_repair/Glue_ea.h"
#include "game/mechanics/ea_gg_series/glass_repair/Hammer_ea.h"
#include "game/mechanics/ea_gg_series/glass_repair/Newglass_ea.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/Collider.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class GlassRepairLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::GlassRepairPrefabName, [](GameObject& root) { content::BuildGlassRepair(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::GlassRepairPrefabName);
        asset->stagesCount = 4;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Isbar; }, 3)) << "the hammer is out";
    }
    static Eamanager& Level() { return *Eamanager::ea; }
    static Hammer_ea& Hammer() { return *Level().Hammer->gameObject()->GetComponent<Hammer_ea>(); }
    // Returns a snapshot of the direct children's colliders in child order. Callers destroy
    // markers or knock shards loose while working through the list, which would shift the indexes
    // of a live walk over parent.
    static std::vector<Collider*> Under(const Transform& parent) {
        std::vector<Collider*> colliders;
        for (int i = 0; i < parent.childCount(); ++i)
            colliders.push_back(parent.GetChild(i)->gameObject()->GetComponent<Collider>().Get());
        return colliders;
    }

    // Stage 0 ended by three shards struck one after another; waits for the cloth stage.
    void ToCloth() {
        auto shards = Under(*Level().Pinesroot);
        for (int i = 0; i < 3; ++i) {
            Hammer().OnTriggerEnter(*shards[static_cast<std::size_t>(i)]);
            // 0.25 s outlasts the 0.2 s in which a further hit is not counted, so three strikes
            // make three counts.
            world->RunFor(0.25);
        }
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage2; }, 5));
    }
    void ToPane() {
        ToCloth();
        for (auto* marker : Under(*Level().Clothtriggerparent->transform()))
            Destroy(marker->gameObject());
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage3; }, 5));
        auto glue = Level().Glue->GetComponent<Glue_ea>();
        for (auto* marker : Under(*Level().GlueTrigger->transform()))
            glue->OnTriggerEnter(*marker);
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage4; }, 5));
        world->RunFor(1);
    }
};

TEST_F(GlassRepairLevel, AShardCountsOnceAndShardsHitWithinAFifthOfASecondCountOnce) {
    Open();
    auto shards = Under(*Level().Pinesroot);
    ASSERT_EQ(shards.size(), 9u);
    Hammer().OnTriggerEnter(*shards[0]);
    world->RunFor(0.1);
    Hammer().OnTriggerEnter(*shards[0]);
    EXPECT_EQ(Hammer().Glasvalue, 1) << "two hits of one shard within 0.2 s";
    world->RunFor(0.5);
    // The counted hit is 0.6 s old and its time window has passed, so only the shard being loose
    // can explain the unchanged count.
    Hammer().OnTriggerEnter(*shards[0]);
    EXPECT_EQ(Hammer().Glasvalue, 1) << "a loose shard counts nothing";
    EXPECT_TRUE(Level().Stage1);

    // Two shards in one swing count once; the other stays in the frame and counts when struck again.
    Hammer().OnTriggerEnter(*shards[1]);
    Hammer().OnTriggerEnter(*shards[2]);
    EXPECT_EQ(Hammer().Glasvalue, 2);
    EXPECT_EQ(shards[2]->transform()->parent(), Level().Pinesroot.Get()) << "still in the frame";
    world->RunFor(0.15);
    Hammer().OnTriggerEnter(*shards[2]);
    EXPECT_EQ(Hammer().Glasvalue, 2) << "0.15 s after the last counted one";
    world->RunFor(0.1);
    // This comes 0.25 s after the last counted hit but only 0.1 s after the ignored one, so it
    // counts only if ignored hits do not restart the 0.2 s window.
    Hammer().OnTriggerEnter(*shards[2]);
    EXPECT_EQ(Hammer().Glasvalue, 3);

    // The third counted hit ends the stage with shards left in the frame.
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 4));
    EXPECT_FALSE(Level().Stage1);
    EXPECT_FALSE(Level().Pinesroot) << "the shards left fell and are gone";
}

TEST_F(GlassRepairLevel, TheClothStageEndsWithAtMostOneMarkerLeft) {
    Open();
    ToCloth();
    auto markers = Under(*Level().Clothtriggerparent->transform());
    ASSERT_EQ(markers.size(), 12u);
    EXPECT_TRUE(Level().Touch->isActiveAndEnabled()) << "live from the set-up: the first press is not lost";
    // With 12 markers this destroys indexes 0 to 9 and leaves 10 and 11, one more than the stage
    // tolerates.
    for (std::size_t i = 0; i + 2 < markers.size(); ++i)
        Destroy(markers[i]->gameObject());
    world->RunFor(1.5);
    EXPECT_TRUE(Level().Stage2) << "two markers left";
    Destroy(markers[markers.size() - 2]->gameObject());
    ASSERT_TRUE(world->RunUntil([] { return !Level().Stage2; }, 0.5));
    EXPECT_EQ(Eamanager::Markers(Level().Clothtriggerparent.Get(), "Trigger"), 1);
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 2; }, 2));
}

TEST_F(GlassRepairLevel, ThePaneReleasedAwayStaysAndSnapsInWithinReach) {
    Open();
    ToPane();
    auto pane = Level().Newglass->GetComponent<Newglass_ea>();
    Transform* moved = pane->transform();
    // Gives the screen point at which to hold the finger so that the pane ends up at wanted: for a
    // y of -0.6 it aims at -0.9. The depth is the pane's own, so wanted.z is not used.
    auto toward = [&](Vector3 wanted) {
        // The pane rides 0.3 above the point under the finger.
        return autoplay::Sight::PointOf({wanted.x, wanted.y - 0.3f, moved->position().z});
    };
    world->PressAt(autoplay::Sight::PointOf(moved->position()));
    world->RunFrames(1);
    world->DragTo(toward({0.5f, -0.6f, 0}));
    world->RunFor(1);
    world->Release();
    world->RunFrames(1);
    Vector3 left = moved->position();
    // Makes sure the release point is out of reach; otherwise the pane could snap in and the check
    // that it stays would prove nothing.
    EXPECT_GT(Vec3::Distance(left, Level().Glass->position()), Newglass_ea::SnapDistance);
    world->RunFor(1);
    EXPECT_LT(Vec3::Distance(moved->position(), left), 1e-4f) << "released away from the frame it stays";
    EXPECT_TRUE(pane->Ismove);

    world->PressAt(toward(Level().Glass->position()));
    // -1 means not snapped yet, since a distance cannot be negative. The predicate stores the
    // distance the first time it sees Ismove off.
    float snappedAt = -1;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            if (!pane->Ismove && snappedAt < 0)
                snappedAt = Vec3::Distance(moved->position(), Level().Glass->position());
            return snappedAt >= 0;
        },
        3));
    world->Release();
    EXPECT_LT(snappedAt, Newglass_ea::SnapDistance);
    EXPECT_GT(snappedAt, Newglass_ea::SnapDistance - 0.15f) << "it snaps as soon as it is within reach";
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 4; }, 5));
    // Two more seconds give a repeated completion time to show up.
    world->RunFor(2);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

TEST_F(GlassRepairLevel, TheBuilderRefusesCountsThatCouldNeverEndAStage) {
    // Each case puts one count just below its minimum, 2 of 3 shards or 0 of 1 marker, and leaves
    // the others at their defaults, so the refusal can be traced to that count alone.
    struct Case {
        content::GlassRepairCounts counts;
        const char* message;
    } cases[] = {
        {{.shards = 2}, "EaGlassRepair: the hammer needs 3 shards but the level has 2"},
        {{.clothMarkers = 0}, "EaGlassRepair: the cloth needs 1 dirt markers but the level has 0"},
        {{.glueMarkers = 0}, "EaGlassRepair: the glue needs 1 glue markers but the level has 0"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildGlassRepair(root, c.counts); }, c.message);
}

} // namespace
