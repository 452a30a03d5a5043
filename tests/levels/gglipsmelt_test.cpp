#include <memory>

#include <gtest/gtest.h>

#include "content/levels/gglipsmelt.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

class GGLipsMeltLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<GlobalMechanicManager_GG> level;
    const Vector2 centre{540, 960};

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::GGLipsMeltPrefabName, content::BuildGGLipsMelt};
        asset->stagesCount = 4;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::ggruj;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<GlobalMechanicManager_GG>();
        ASSERT_TRUE(world->RunUntil([&] { return level->touchController->enabled(); }, 5));
    }
    // Holds the finger down until the stage is over.
    void HoldThrough(int stage) {
        ASSERT_TRUE(world->RunUntil([&] { return level->touchController->enabled(); }, 5)) << "stage " << stage;
        world->PressAt(centre);
        ASSERT_TRUE(world->RunUntil([&] { return level->LipsmeltstageIndex > stage; }, 10)) << "stage " << stage;
        world->Release();
        world->RunFrames(2);
    }
};

// Lifted before "controlstop" the cut waits; after it the cut finishes with no finger.
TEST_F(GGLipsMeltLevel, TheCutPlaysWhileHeldUntilControlstopThenFinishesAlone) {
    Open();
    world->RunFor(0.3);
    EXPECT_EQ(level->cutAnim->speed, 0) << "no finger";
    world->PressAt(centre);
    world->RunFor(0.5);
    EXPECT_EQ(level->cutAnim->speed, 1);
    world->Release();
    world->RunFor(1);
    EXPECT_EQ(level->cutAnim->speed, 0) << "lifted before controlstop";
    EXPECT_EQ(level->LipsmeltstageIndex, 0);
    world->PressAt(centre);
    ASSERT_TRUE(world->RunUntil([&] { return !level->controlcutanim; }, 2));
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return level->LipsmeltstageIndex == 1; }, 2)) << "finishes alone";
    EXPECT_EQ(game->game.StageCompletions(), 1);

    // The cut clip's end repeated, and Space repeating the melt's start, never end the melt.
    AnimationEventReceiver::Send(level->cutAnim->gameObject(), "animend");
    world->input->HoldKey(KeyCode::Space);
    world->RunFrames(1);
    world->input->ReleaseKey(KeyCode::Space);
    ASSERT_TRUE(world->RunUntil([&] { return level->cantouchactiveformelt; }, 5));
    AnimationEventReceiver::Send(level->cutAnim->gameObject(), "animend");
    world->RunFor(1);
    EXPECT_EQ(level->LipsmeltstageIndex, 1);
    EXPECT_EQ(game->game.StageCompletions(), 1);
}

// Held, the spoon holder moves toward the flame; the melt clip and the bar advance only once the spoon is inside
// the flame's trigger, and stop as soon as it has left it.
TEST_F(GGLipsMeltLevel, TheMeltAndItsBarAdvanceOnlyInsideTheFlame) {
    Open();
    HoldThrough(0);
    ASSERT_TRUE(world->RunUntil([&] { return level->touchController->enabled(); }, 5));
    auto& bar = *level->meltbarfilled;
    world->PressAt(centre);
    world->RunFrames(2);
    EXPECT_FALSE(level->ismelting) << "still on its way to the flame";
    EXPECT_EQ(level->meltanim->speed, 0);
    EXPECT_EQ(bar.fillAmount(), 0);
    ASSERT_TRUE(world->RunUntil([&] { return level->ismelting; }, 1));
    world->RunFor(0.3);
    EXPECT_EQ(level->meltanim->speed, 1);
    const float melted = bar.fillAmount();
    EXPECT_GT(melted, 0);
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return !level->ismelting; }, 1)) << "pulled back out";
    world->RunFrames(1);
    const float left = bar.fillAmount();
    world->RunFor(0.5);
    EXPECT_EQ(level->meltanim->speed, 0);
    EXPECT_EQ(bar.fillAmount(), left);
    EXPECT_LT(left, melted + 0.1f);
    EXPECT_EQ(level->LipsmeltstageIndex, 1);
}

// A finger dragged through the pour and held into the wrap stage, and a later press without a drag, leave the
// wrap clip still and its wobble on; only a drag plays it.
TEST_F(GGLipsMeltLevel, APressWithoutADragInTheWrapStageMovesNothing) {
    Open();
    HoldThrough(0);
    HoldThrough(1);
    ASSERT_TRUE(world->RunUntil([&] { return level->touchController->enabled(); }, 5));
    world->PressAt(centre);
    world->RunFrames(2);
    world->DragTo(centre + Vector2(0, 40));
    ASSERT_TRUE(world->RunUntil([&] { return level->LipsmeltstageIndex == 3; }, 10));
    ASSERT_TRUE(world->RunUntil([&] { return level->canjelatinactiveenable; }, 5));
    world->RunFor(0.5);
    EXPECT_FALSE(level->touchController->dragging) << "the pour's drag ended with its stage";
    EXPECT_EQ(level->JelatinAnim->speed, 0);
    world->Release();
    world->RunFrames(2);
    world->PressAt(centre);
    world->RunFor(0.5);
    EXPECT_EQ(level->JelatinAnim->speed, 0) << "pressed, not dragged";
    EXPECT_TRUE(level->stopjelatinstartanim) << "the wobble stays";
    world->DragTo(centre + Vector2(0, 100));
    world->RunFrames(2);
    EXPECT_EQ(level->JelatinAnim->speed, 1);
    EXPECT_FALSE(level->stopjelatinstartanim);
    world->Release();
}

// The torn film blends away for 1 s before the mould with the new lipstick rises; the level ends after both.
TEST_F(GGLipsMeltLevel, TheMouldRisesOnlyOnceTheFilmHasBlendedAway) {
    Open();
    HoldThrough(0);
    HoldThrough(1);
    HoldThrough(2);
    ASSERT_TRUE(world->RunUntil([&] { return level->canjelatinactiveenable; }, 5));
    world->PressAt(centre);
    world->RunFrames(1);
    world->DragTo(centre + Vector2(0, 100));
    ASSERT_TRUE(world->RunUntil([&] { return !level->brokenJelatinObject->activeSelf(); }, 10));
    world->Release();
    const double torn = Time::time;
    auto film = level->newjelatinObject->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(world->RunUntil([&] { return level->newLipstickKalip->activeSelf(); }, 3));
    EXPECT_NEAR(Time::time - torn, 1, 0.05);
    EXPECT_EQ(film->GetBlendShapeWeight(2), 0) << "the blend is over";
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 4; }, 4));
    EXPECT_NEAR(Time::time - torn, 2.5, 0.05) << "1 s blend, 0.5 s rise, 1 s hand-over";
}

} // namespace
