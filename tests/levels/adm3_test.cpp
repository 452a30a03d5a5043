/*
 * Plays the ADM3 level by hand, cutting a sponge with strokes between touch points and then
 * carrying it to its place, and checks what the strokes, lifts and releases change. Stroke() does
 * the cutting; it moves the press in small steps and can leave the finger down for the next stroke
 * to carry on. Progress is read from the sponge's cut flags and the level's StageIndex. The last
 * two tests cover the three materials that the tool panel chooses from.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "autoplay/Sight.h"
#include "content/levels/adm3.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm3/PlaceControlADM3.h"
#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "platform/base/Time.h"
#include "platform/engine/Prefab.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/levels/FinishDrag.h"

using namespace platform;

namespace {

class ADM3Cuts : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::ADM3PrefabName, [](GameObject& root) { content::BuildADM3(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM3PrefabName);
        asset->sceneInfo = "Cut The Sponge";
        asset->stagesCount = 2;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::adsunger;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().sponge->canStart; }, 3));
    }
    static SceneControllerADM3& Level() { return *SceneControllerADM3::scnManager; }
    static Sponge& Cut() { return *Level().sponge; }
    // Turns the point's place in the world into a place on the screen at each call, so the answer
    // fits the camera of that moment.
    static Vector2 At(const Ref<TouchPointsADM3>& point) {
        return autoplay::Sight::PointOf(point->transform()->position());
    }
    // One press from `from` to `to` in small steps; lifted at the end unless told otherwise.
    void Stroke(Vector2 from, Vector2 to, bool lift = true) {
        // After a stroke that did not lift, the finger is still down, so this goes on with the
        // same press and no release comes between.
        world->PressAt(from);
        world->RunFrames(1);
        // Ten steps of one frame each: from x = 100 to x = 200 the finger stops at 110, 120 and so
        // on, and the last step lands on `to`.
        for (int i = 1; i <= 10; ++i) {
            world->DragTo(from + (to - from) * (static_cast<float>(i) / 10));
            world->RunFrames(1);
        }
        if (lift) {
            world->Release();
            world->RunFrames(1);
        }
    }
};

TEST_F(ADM3Cuts, EachCutNeedsBothItsPointsInOnePressAndTheSecondALiftAfterTheFirst) {
    Open();
    auto& sponge = Cut();
    // One point, a lift, the other: lifting forgets the first.
    Stroke(At(sponge.tP1), At(sponge.tP1));
    // A stroke with equal ends is a tap that stays on its point for ten frames.
    Stroke(At(sponge.tP2), At(sponge.tP2));
    EXPECT_FALSE(sponge.isFirstBlendSet);
    EXPECT_EQ(sponge.firstLine->GetPosition(1), Vec3::zero) << "the band is gone with the lift";

    // Point 2 then point 1 in one press, the finger kept down and slid on over the second cut's points.
    Stroke(At(sponge.tP2), At(sponge.tP1), false);
    // The order of the points does not matter: here 2 comes before 1, and the next test cuts from
    // 1 to 2.
    EXPECT_TRUE(sponge.isFirstBlendSet);
    world->RunFor(0.3);
    Stroke(At(sponge.tP1), At(sponge.tP3), false);
    Stroke(At(sponge.tP3), At(sponge.tP4), false);
    EXPECT_FALSE(sponge.isSeconBlendSet) << "no lift since the first cut";
    world->Release();
    world->RunFrames(1);

    // The same two points as before, now after a lift, and this time the cut counts.
    Stroke(At(sponge.tP4), At(sponge.tP3));
    EXPECT_TRUE(sponge.isSeconBlendSet);
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 1; }, 1));
    // When the stage changes, both blend shapes already stand exactly at their end weights, 100
    // for the first and 0 for the second.
    EXPECT_EQ(sponge.myMesh->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(sponge.myMesh->GetBlendShapeWeight(1), 0);
}

// The release over the lit case pulses once, as it lets the sponge go and the placing starts.
TEST_F(ADM3Cuts, ALetGoOverTheLitCasePulsesAndStartsThePlacing) {
    Open();
    auto& sponge = Cut();
    Stroke(At(sponge.tP1), At(sponge.tP2));
    Stroke(At(sponge.tP3), At(sponge.tP4));
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 1; }, 1));
    world->RunFor(0.7);
    auto place = Level().gameObject()->GetComponentInChildren<PlaceControlADM3>();
    auto carry = autoplay::DragTo::OverGround(sponge.transform(), place->transform(), 12);
    // A fatal failure inside a helper returns only from that helper. The macro ends this test as
    // well, so nothing below judges a carry that did not finish.
    ASSERT_NO_FATAL_FAILURE(levels_testing::FinishDrag(*world, carry));
    ASSERT_TRUE(sponge.isPlacing);
    // Taken just after the release. Reaching back 0.05 s from here takes in the release's pulse
    // and leaves out any from the cuts, which ended at least 0.7 s earlier.
    double releasedBy = Time::time;
    int pulses = 0;
    for (const auto& pulse : Haptics::Pulses())
        if (pulse.preset == HapticPreset::MediumImpact && pulse.time > releasedBy - 0.05)
            ++pulses;
    EXPECT_EQ(pulses, 1);
}

TEST_F(ADM3Cuts, TheChosenToolIsTheSpongesMaterial) {
    Open();
    auto& level = Level();
    for (int slot : {2, 1, 0}) {
        KUVO_SceneManager::_instance->choosenRWIndex = slot;
        // The event carries no argument, so the index has to be in the core before it is invoked.
        // With three different materials, a level that ignored the event would fail for at least
        // two of the slots.
        KUVO_SceneManager::_instance->rwIndex.Invoke();
        EXPECT_EQ(level.sponge->myMesh->material(), level.spongeMaterials[static_cast<std::size_t>(slot)]);
    }
}

TEST(ADM3Builder, RefusesASpongeWithoutThreeMaterials) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildADM3(root, {.tools = 2}); },
                                  "ADM3: the tool panel needs 3 sponge materials but the level has 2");
}

} // namespace
