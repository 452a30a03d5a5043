/*
 * Drives the ADM10 level with a held finger, upward swipes and a debug key, and checks when each
 * stage answers to them and when it ends. The fixture makes a level of three stages and waits for
 * the drops to start; the tests then wait mostly on the level's own flags. Progress is read from
 * the clip times that FingerClip::State gives and from the shared fill bar. The last test plays no
 * level and checks that the builder refuses a clip that is too short.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/adm10.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/a_series/adm10/SceneManagerADM10.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ADM10Level : public testing_support::WorldTest {
protected:
    // Empty until Open() runs, so a test calls Open() before it uses Level(), Drops() or Stage().
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::ADM10PrefabName, [](GameObject& root) { content::BuildADM10(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        // The prefab is looked up by name and dereferenced at once, so its registration has to
        // come first.
        asset->ScenePrefab = *Prefab::Find(content::ADM10PrefabName);
        asset->sceneInfo = "Mascara";
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().damlatmaStart; }, 3));
        world->RunFrames(2);
    }
    static SceneManagerADM10& Level() { return *SceneManagerADM10::scmn10; }
    // The drop clip's position in seconds. Whether it changes between two reads tells running
    // drops from resting ones.
    static double Drops() { return FingerClip::State(*Level().damla->GetComponent<Animation>()).time; }
    static int Stage() { return KUVO_SceneManager::_instance->currentStageIndex; }
    // A frame runs after the press, so the level has seen it before the test goes on. Lift() does
    // the same for the release.
    void Press() {
        world->PressAt({540, 960});
        world->RunFrames(1);
    }
    void Lift() {
        world->Release();
        world->RunFrames(1);
    }
    // Down for one frame and up for the next, so two taps in a row are two separate presses.
    void TapKey(KeyCode key) {
        world->input->HoldKey(key);
        world->RunFrames(1);
        world->input->ReleaseKey(key);
        world->RunFrames(1);
    }
    // Upward drags over the panel for `frames` frames.
    void BrushUp(int frames) { world->SwipeBy({540, 400}, {0, 10}, frames); }
};

TEST_F(ADM10Level, TheDropsRunOnlyWhileHeldButForTheirOwnStretches) {
    Open();
    world->RunFor(0.3);
    EXPECT_EQ(Drops(), 0) << "never held";
    Press();
    world->RunFor(0.3);
    Lift();
    double held = Drops();
    // Held for 0.3 s, the clip moves by about as much, so it runs at normal speed here. The margin
    // covers the frames around the press and the lift.
    EXPECT_NEAR(held, 0.3, 0.05);
    world->RunFor(0.3);
    EXPECT_EQ(Drops(), held) << "released before the first stretch";

    // Held into the first stretch, it plays through it by itself at double speed and rests after it.
    Press();
    ASSERT_TRUE(world->RunUntil([] { return Drops() >= 0.5; }, 1));
    Lift();
    world->RunFor(0.2);
    // The finger went up near 0.5, so the clip passes 0.67 by itself: 0.2 s at double speed is up
    // to 0.4 s of clip.
    EXPECT_GT(Drops(), 0.67);
    double after = Drops();
    world->RunFor(0.3);
    EXPECT_EQ(Drops(), after);
}

TEST_F(ADM10Level, AFingerHeldFromTheDropsDoesNotShake) {
    Open();
    Press();
    ASSERT_TRUE(world->RunUntil([] { return Level().rimelCalkala; }, 5));
    world->RunFor(0.5);
    // The press made during the drops is still down, and half a second of it leaves the bar at
    // exactly 0. Only the lift and the new press below get it moving.
    EXPECT_EQ(FillBarAMCH1::fillScr->fillImage->fillAmount(), 0);
    Lift();
    Press();
    world->RunFor(0.5);
    EXPECT_GT(FillBarAMCH1::fillScr->fillImage->fillAmount(), 0);
}

// The finger was already up when the shaking opened, so no release comes in the stage: the press arms it.
TEST_F(ADM10Level, APressThatBeginsInTheShakingShakes) {
    Open();
    Press();
    // The drops' end is flagged before the shaking opens, which leaves a gap to lift the finger
    // in.
    ASSERT_TRUE(world->RunUntil([] { return Level().damlaFin; }, 5));
    Lift();
    ASSERT_TRUE(world->RunUntil([] { return Level().rimelCalkala; }, 1));
    world->RunFor(0.3);
    Press();
    ASSERT_TRUE(world->RunUntil([] { return Level().rimelCalkalamaBitti; }, 3));
    EXPECT_EQ(FillBarAMCH1::fillScr->fillImage->fillAmount(), 1);
    // The tube stands upright again for the brushing, the finger still down.
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 2; }, 2));
    world->RunFor(0.5);
    // Compared exactly, so the tube has to land on this rotation and not merely come near it.
    EXPECT_EQ(Level().rimelCalkalayici->transform()->localRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(ADM10Level, TheDebugKeyWaitsForAStageEndOnItsWay) {
    Open();
    Press();
    ASSERT_TRUE(world->RunUntil([] { return Level().damlaFin; }, 5));
    Lift();
    // The drops are over but the next stage has not opened. If this tap ended a stage as well, the
    // core would stand at 2 after the wait instead of 1.
    TapKey(KeyCode::G);
    ASSERT_TRUE(world->RunUntil([] { return Level().rimelCalkala; }, 1));
    world->RunFor(1);
    EXPECT_EQ(Stage(), 1) << "the drops ended once";
    EXPECT_EQ(Level().StageIndex, 1);
}

TEST_F(ADM10Level, TheRightEyeIsBrushedFirstThenTheLeft) {
    Open();
    TapKey(KeyCode::G);
    ASSERT_TRUE(world->RunUntil([] { return Level().StageIndex == 1; }, 1));
    // Leaves time for the first stage's end to run out, since a tap during it ends no further
    // stage.
    world->RunFor(1);
    TapKey(KeyCode::G);
    ASSERT_TRUE(world->RunUntil([] { return Level().isOnSagGoz; }, 2));
    // Both are references, so the reads further down give the clips' current times.
    auto& right = FingerClip::State(*Level().sagGozAnimRimel);
    auto& left = FingerClip::State(*Level().solGozAnimRimel);
    BrushUp(20);
    EXPECT_GT(right.time, 0);
    EXPECT_EQ(left.time, 0);
    EXPECT_FALSE(Level().isOnSolGoz);
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // The condition itself brushes for 20 frames, so the flag is looked at only between
            // such runs.
            BrushUp(20);
            return Level().isSagGozFin;
        },
        10));
    ASSERT_TRUE(world->RunUntil([] { return Level().isOnSolGoz; }, 1));
    // Read once the left eye is open, so the right clip is at rest and can be compared exactly
    // after more brushing.
    double rightDone = right.time;
    BrushUp(20);
    EXPECT_GT(left.time, 0);
    EXPECT_EQ(right.time, rightDone);
}

TEST(ADM10Builder, RefusesADropClipThatEndsBeforeTheDrops) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildADM10(root, {.dropClip = 2.2f}); },
                                  "ADM10: the drops end at 2.38 s of their clip but it lasts 2.20 s");
}

} // namespace
