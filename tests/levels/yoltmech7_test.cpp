/*
 * Plays a nail level with a scripted finger and checks how its controller moves from cutting
 * through scraping to placing a charm. The fixture builds the scene, starts a game on it and waits
 * for KES; the charm test then reaches KAZ and YERLESTIR by playing, so its later checks rest on
 * the earlier steps. The last test starts no game and expects the builder to refuse piece and
 * charm counts that are too low.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/yoltmech7.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/e_series/press_on_nail/ECimbiz7.h"
#include "game/mechanics/e_series/press_on_nail/YoltMech7Controller.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

using STAGE = YoltMech7Controller::STAGE;

class YoltMech7Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<YoltMech7Controller> level;

    void Open() {
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = {content::YoltMech7PrefabName, [](GameObject& root) { content::BuildYoltMech7(root); }};
        asset->sceneInfo = "Press-On Nail";
        asset->stagesCount = 4;
        asset->rwMechanic = SceneScriptable::RWPanelMechanics::tirnak;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = YoltMech7Controller::instance;
        ASSERT_TRUE(world->RunUntil([&] { return level->stage == STAGE::KES; }, 5));
    }
    // Projects a world point through the level's camera and drops the depth, leaving the screen
    // position that presses and drags are given in.
    static Vector2 ScreenOf(const Vector3& at) { return Vector2(level_camera()->WorldToScreenPoint(at)); }
    static Camera* level_camera() { return YoltMech7Controller::instance->myCamera.Get(); }
};

TEST_F(YoltMech7Level, DraggingTheSliderBackNeverLowersTheCut) {
    Open();
    Vector2 finger{300, 660};
    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {12, 0}, 10);
    const float cut = level->nesterValue;
    EXPECT_GT(cut, 0);
    world->DragBy(finger, {-15, 0}, 10);
    EXPECT_EQ(level->nesterValue, cut) << "dragged back";
    // Steps of 12 x 10, -15 x 10 and 12 x 5 leave the finger at 120 - 150 + 60 = 30, left of the
    // 120 where the cut was noted. The cut still grows, so it follows forward movement and not the
    // finger's position.
    world->DragBy(finger, {12, 0}, 5);
    EXPECT_GT(level->nesterValue, cut) << "forward again, the cut goes on from there";
    world->Release();
}

TEST_F(YoltMech7Level, TheChosenCharmIsTheOnePlacedEvenWhenTheChoiceChangesAfterAPick) {
    Open();
    Vector2 finger{300, 660};
    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {12, 0}, 60);
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return level->stage == STAGE::KAZ; }, 5));
    EXPECT_NEAR(level->nesterAnimator->transform()->localPosition().y, 0.6f, 1e-4f) << "the clipper is sent off";
    // Scraping ends at the 71st piece, not the 70th.
    for (int i = 0; i < 70; ++i)
        level->SetKazma();
    EXPECT_FLOAT_EQ(level->bar->fillAmount(), 1);
    EXPECT_EQ(level->stage, STAGE::KAZ);
    // The 70 calls above fill the bar but leave the stage at KAZ; this one ends it. The next call
    // finds NONE and must not raise the counter.
    level->SetKazma();
    EXPECT_EQ(level->stage, STAGE::NONE);
    level->SetKazma();
    EXPECT_EQ(level->kazmaCounter, 71) << "counted only while scraping";
    ASSERT_TRUE(world->RunUntil([&] { return level->stage == STAGE::YERLESTIR; }, 5));

    // Charm 0 picked, then the choice turns to charm 2: the pick is dropped and charm 2 can be picked.
    auto press = [&](const Ref<GameObject>& charm) {
        finger = ScreenOf(charm->transform()->position());
        world->PressAt(finger);
        world->RunFrames(20);
    };
    press(level->tasinanMeshes[0]);
    ASSERT_TRUE(level->tutulanAlet);
    world->Release();
    world->RunFrames(2);
    // The index has to change before SetTasinanObj is called, because that call makes the
    // controller act on the new choice.
    KUVO_SceneManager::_instance->choosenRWIndex = 2;
    level->SetTasinanObj();
    EXPECT_FALSE(level->tutulanAlet);
    EXPECT_FALSE(level->cimbizUcu->tutulan);
    world->RunFrames(30);
    press(level->tasinanMeshes[2]);
    ASSERT_TRUE(level->tutulanAlet);
    ASSERT_TRUE(world->RunUntil([&] { return static_cast<bool>(level->cimbizUcu->tutulan); }, 2));
    ASSERT_TRUE(world->RunUntil(
        [&] {
            Vector2 to = ScreenOf(level->siluet->transform()->position()) + finger -
                         ScreenOf(level->tasinanMeshes[2]->transform()->position());
            Vector2 gap = to - finger;
            // The finger cancels out of gap, which leaves the screen distance from the charm to
            // siluet. Longer gaps are cut to steps of 6 and shorter ones used whole, so normalize
            // never gets a zero vector.
            world->DragBy(finger, glm::length(gap) > 6 ? glm::normalize(gap) * 6.0f : gap, 1);
            return level->akrepDegdi;
        },
        5));
    world->Release();
    world->RunFrames(2);
    EXPECT_TRUE(level->sonMeshes[2]->activeSelf());
    EXPECT_FALSE(level->sonMeshes[0]->activeSelf());
    EXPECT_FALSE(level->sonMeshes[1]->activeSelf());
    EXPECT_EQ(level->StageIndex, 3);
}

TEST(YoltMech7Build, ALevelThatCouldNeverEndIsRefused) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildYoltMech7(root, {.pieces = 70}); },
                                  "YoltMech7: the scraping needs 71 coating pieces but the level has 70");
    // With 80 pieces the need for 71 is met, so the refusal must come from the two charms.
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildYoltMech7(root, {.pieces = 80, .charms = 2}); },
                                  "YoltMech7: the tool panel needs 3 charms but the level has 2");
}

} // namespace
