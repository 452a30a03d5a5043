/*
 * Plays both stages of ADM7, first squeezing the tube by dragging and then putting the cap on its
 * mouth. The first test reads the speed of the squeeze clip after different drags and checks that
 * the end plays out without the finger. The second must finish the squeeze before it can touch the
 * cap, then compares a cap let go beyond the mouth with one let go on it. The fixture starts the
 * level and looks up tube, clip and cap from the static scene manager.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/DragTo.h"
#include "content/levels/adm7.h"
#include "game/mechanics/a_series/adm7/ADM7Macun.h"
#include "game/mechanics/a_series/adm7/SceneManagerADM7.h"
#include "game/mechanics/shared/ADM7Movable.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/base/Time.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/FinishDrag.h"

using namespace platform;

namespace {

class ADM7Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::ADM7PrefabName, [](GameObject& root) { content::BuildADM7(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM7PrefabName);
        asset->sceneInfo = "Squeeze And Cap";
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().isGameStarted; }, 3));
    }
    static SceneManagerADM7& Level() { return *SceneManagerADM7::scnManager; }
    static ADM7Macun& Tube() { return *Level().macun->gameObject()->GetComponent<ADM7Macun>(); }
    static AnimationState& Squeeze() { return FingerClip::State(*Tube().anim); }
    static ADM7Movable& Cap() { return *Level().kapak->gameObject()->GetComponent<ADM7Movable>(); }
    // Carries the cap so that the point under it reaches `target` on the table, and lets go there.
    void Carry(std::function<Vector3()> target) {
        auto ground = [](Vector3 p) {
            p.y = 0;
            return p;
        };
        Ref<Transform> cap = Level().kapak;
        autoplay::DragTo carry([=] { return ground(cap->position()); }, [=] { return ground(target()); }, 8,
                               [=] { return cap->position(); });
        ASSERT_NO_FATAL_FAILURE(levels_testing::FinishDrag(*world, carry));
        EXPECT_EQ(carry.result(), autoplay::DragTo::Result::Arrived);
    }
};

TEST_F(ADM7Level, OnlyAnUpwardDragSqueezesAStillFingerKeepsItsSpeedAndThePastEndPlaysOutByItself) {
    Open();
    Vector2 finger{Screen::width * 0.5f, Screen::height * 0.4f};
    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {0, -20}, 5);
    world->DragBy(finger, {20, 0}, 5);
    // Neither the press nor these drags may start the clip, which is why its time must still be
    // exactly 0.
    EXPECT_EQ(Squeeze().speed, 0) << "down and sideways";
    EXPECT_EQ(Squeeze().time, 0);
    world->DragBy(finger, {0, 24}, 3);
    // 24 * 0.7 / 60 = 0.28, well below the cap of 1.3 that is tested further down.
    EXPECT_NEAR(Squeeze().speed, 24 * 0.7f / 60, 1e-5);
    world->RunFrames(10);
    EXPECT_NEAR(Squeeze().speed, 24 * 0.7f / 60, 1e-5) << "a still finger keeps the last speed";
    world->DragBy(finger, {0, -20}, 2);
    EXPECT_NEAR(Squeeze().speed, 24 * 0.7f / 60, 1e-5) << "so does a downward drag";
    world->DragBy(finger, {0, 400}, 2);
    // 400 * 0.7 / 60 would be about 4.67, so the limit of 1.3 applies.
    EXPECT_FLOAT_EQ(Squeeze().speed, 1.3f) << "capped";
    world->Release();
    world->RunFrames(1);
    EXPECT_EQ(Squeeze().speed, 0) << "lifted";

    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {0, 400}, 2);
    ASSERT_TRUE(world->RunUntil([] { return Tube().isMacunAtLast; }, 2));
    // Taken before the release, because the 0.9 seconds to the stage end run from the moment the
    // paste reaches its end and not from the lift.
    double end = Time::time;
    world->Release();
    world->RunFrames(1);
    // The same lift set the speed to 0 a few lines earlier; past the end point it no longer has a
    // say.
    EXPECT_EQ(Squeeze().speed, 5) << "the rest plays out whatever the finger does";
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 2));
    EXPECT_NEAR(Time::time - end, 0.9, 0.05);
}

TEST_F(ADM7Level, ACapLetGoOutsideTheMouthGlidesBackEvenThroughItAndOneLetGoOnItSeats) {
    Open();
    Vector2 finger{Screen::width * 0.5f, Screen::height * 0.4f};
    // The first stage has to be played through, as the cap's turn comes with isSecondStarted.
    world->PressAt(finger);
    world->RunFrames(1);
    world->DragBy(finger, {0, 400}, 2);
    ASSERT_TRUE(world->RunUntil([] { return Tube().isMacunAtLast; }, 2));
    world->Release();
    ASSERT_TRUE(world->RunUntil([] { return Level().isSecondStarted; }, 4));

    // Carried across the mouth and let go beyond it: the way back runs through the mouth.
    Vector3 home = Level().kapak->position();
    Vector3 mouth = Level().kapakSonPos->position();
    // Mirrors the home position across the mouth. With home at x 0 and the mouth at x 2 the cap is
    // let go at x 4, and the straight way back passes the mouth halfway.
    Vector3 beyond = mouth + (mouth - home);
    Carry([=] { return beyond; });
    // By now the glide has gone through the mouth. Both flags must still be false, so being let go
    // there counts and passing through does not.
    world->RunFor(0.4);
    EXPECT_EQ(Level().kapak->position(), home);
    EXPECT_FALSE(Cap().isDropped);
    EXPECT_FALSE(Level().kapakKapandi);

    Ref<Transform> seat = Level().kapakSonPos;
    // Reads the seat's position whenever the drag asks for it, where the carry before used a fixed
    // point.
    Carry([=] { return seat->position(); });
    world->RunFrames(2);
    EXPECT_TRUE(Cap().isDropped);
    EXPECT_TRUE(Level().kapakKapandi);
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 2; }, 3));
    EXPECT_NEAR(glm::distance(Level().kapak->position(), seat->position()), 0, 1e-5) << "seated on the mouth";
}

} // namespace
