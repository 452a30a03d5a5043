/*
 * Plays the eye pencil level: a held press sharpens the pencil, then the finger drags its tip over
 * the segments of a line until few enough are left. The state is read through the level's single
 * static instance, and the drawing test steers by comparing screen positions of tip and segment.
 * The tests check that sharpening keeps its time between presses, where the shavings fly, and at
 * which segment count the drawing ends. The builder's refusals are checked in a table.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/eye_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Eatouch_pencil.h"
#include "game/mechanics/ea_gg_series/eye_pencil/PencilCloned_ea.h"
#include "game/mechanics/ea_gg_series/eye_pencil/Pentipcontroller_ea.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class EyePencilLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    void Open() {
        Prefab::Register({content::EyePencilPrefabName, [](GameObject& root) { content::BuildEyePencil(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::EyePencilPrefabName);
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().Stage1; }, 4));
    }
    // Static, so the lambdas passed to RunUntil can use it without capturing anything. The
    // instance must exist, so call it only after the level has been started.
    static Eamanager_pencil& Level() { return *Eamanager_pencil::Ea; }
    static Vector2 Middle() { return {Screen::width / 2.0f, Screen::height * 0.6f}; }
};

TEST_F(EyePencilLevel, SharpeningRunsOnlyWhileHeldKeepsItsTimeAndBlowsShavingsAlongTheSharpener) {
    Open();
    world->PressAt(Middle());
    float lastFill = Level().Barfill->fillAmount();
    for (int frame = 0; frame < 30; ++frame) {
        world->RunFrames(1);
        float fill = Level().Barfill->fillAmount();
        // The bar may grow by at most one fixed step a frame, with a little room for rounding, so
        // a jump in the fill is caught on the frame where it happens.
        EXPECT_LE(fill - lastFill, static_cast<float>(Time::fixedDeltaTime) + 1e-5f) << "frame " << frame;
        lastFill = fill;
    }
    world->Release();
    world->RunFrames(1);
    // Read one frame after the release, so the last held frame is already included.
    float held = Level().Touch->Timer;
    EXPECT_NEAR(held, 0.5f, 0.05f);
    world->RunFor(0.5);
    EXPECT_FLOAT_EQ(Level().Touch->Timer, held) << "the timer keeps its value while the finger is up";
    // Without any shavings the loop below would pass without checking anything.
    ASSERT_FALSE(Level().Clears.empty());
    Vector3 away = Level().Sharpener->right();
    for (auto& shaving : Level().Clears)
        EXPECT_GT(glm::dot(shaving->GetComponent<Rigidbody>()->velocity(), away), 0)
            << "blown along the sharpener's right";

    world->PressAt(Middle());
    ASSERT_TRUE(world->RunUntil([] { return !Level().Stage1; }, 3));
    world->Release();
    // The second press adds to the time kept from the first until the finish time is reached.
    EXPECT_GE(Level().Touch->Timer, Level().Touch->Finishtimer);
}

TEST_F(EyePencilLevel, DrawingEndsAtTheFirstCheckWithFiveSegmentsLeft) {
    Open();
    world->PressAt(Middle());
    ASSERT_TRUE(world->RunUntil([] { return !Level().Stage1; }, 4));
    world->Release();
    ASSERT_TRUE(world->RunUntil([] { return Level().Stage2; }, 4));
    world->RunFor(0.2);
    Transform* line = Level().Fakeeyesright->transform();
    Transform* tip = Level().Pentip->transform();
    // The drag keeps the press's offset from the pencil: any press on the panel will do.
    Vector2 finger = Middle();
    world->PressAt(finger);
    world->RunFrames(1);
    // Segments are taken from the end of the list until six are left, one more than the count that
    // ends the drawing.
    while (line->childCount() > 6) {
        Ref<Transform> segment = line->GetChild(line->childCount() - 1);
        // Destruction may only be requested at first and carried out later in the frame, so both
        // an empty reference and a pending request count as drawn. The limit of 60 frames stops a
        // segment that cannot be reached from hanging the test.
        for (int i = 0; i < 60 && segment && !segment->gameObject()->IsDestroyRequested(); ++i) {
            // The finger moves by half the remaining screen gap each frame, so a gap of 80 pixels
            // shrinks to 40, 20 and 10 if the tip follows fully. Steering by the gap makes the
            // offset between finger and tip irrelevant.
            finger +=
                (autoplay::Sight::PointOf(segment->position()) - autoplay::Sight::PointOf(tip->position())) * 0.5f;
            world->DragTo(finger);
            world->RunFrames(1);
        }
        // One more frame lets a requested destruction finish, so that the reference is empty and
        // the child count has dropped.
        world->RunFrames(1);
        ASSERT_FALSE(segment) << "drawn";
    }
    // Twice the 0.15 allowed for the next check below, so a check has taken place with six
    // segments left.
    world->RunFor(0.3);
    EXPECT_TRUE(Level().Stage2) << "six segments left keep the drawing going";
    Ref<Transform> segment = line->GetChild(0);
    for (int i = 0; i < 60 && segment && !segment->gameObject()->IsDestroyRequested(); ++i) {
        finger += (autoplay::Sight::PointOf(segment->position()) - autoplay::Sight::PointOf(tip->position())) * 0.5f;
        world->DragTo(finger);
        world->RunFrames(1);
    }
    ASSERT_TRUE(world->RunUntil([] { return !Level().Stage2; }, 0.15)) << "five left end it at the next check";
    world->Release();
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 2; }, 4));
}

TEST_F(EyePencilLevel, TheBuilderRefusesALineOrSharpeningThatCouldNeverEndOrAToolSetOtherThanThree) {
    // Zero, negative and NaN times are all refused. NaN compares false with everything, so a plain
    // test for "0 or less" would let it through. The variants must be exactly three, which is why
    // both 2 and 4 are listed.
    struct Case {
        content::EyePencilCounts counts;
        const char* message;
    } cases[] = {
        {{.segments = 0}, "EaEyePencil: the eye line needs 1 segments but the level has 0"},
        {{.finishTimer = 0}, "EaEyePencil: the sharpening needs a time above 0 s but the level has 0 s"},
        {{.finishTimer = -1.5f}, "EaEyePencil: the sharpening needs a time above 0 s but the level has -1.5 s"},
        {{.finishTimer = std::nanf("")}, "EaEyePencil: the sharpening needs a time above 0 s but the level has NaN s"},
        {{.variants = 2}, "EaEyePencil: the sharpener needs 3 variants but the level has 2"},
        {{.variants = 4}, "EaEyePencil: the sharpener needs 3 variants but the level has 4"},
    };
    for (const auto& c : cases)
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildEyePencil(root, c.counts); }, c.message);
}

} // namespace
