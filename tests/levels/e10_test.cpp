/*
 * Checks the colour-mixing level in two ways: scoring, mixing and the build rules are called
 * directly with plain values, and one test plays the tracing stage with a simulated finger. The
 * played test relies on a fixture that loads a colour, completes the first stage and waits for the
 * second, so tracing begins with a known red on the brush. Finger moves are worked out in screen
 * pixels from world points, and the outcome is read back from the painted surface and the
 * controller's flags.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/e10.h"
#include "game/mechanics/e_series/E10Touch.h"
#include "game/mechanics/e_series/colour_mix/E10Manager.h"
#include "platform/engine/Prefab.h"
#include "platform/paint/PaintableSurface.h"
#include "platform/render/Camera.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// Red, green and blue each score one minus their distance from the target, never below 0, and the
// three are averaged. A brush red of 0.8 against 0.5 is 0.3 off, so the second case gives (0.7 + 1
// + 1) / 3 = 0.9. The first case has alpha 0 against 1 and still scores full marks.
TEST(E10Score, AThirdPerChannelOfHowCloseTheBrushIsAlphaIgnored) {
    const Color target{0.5f, 0.25f, 1, 1};
    struct Case {
        Color brush;
        float score;
    };
    const Case cases[] = {
        {{0.5f, 0.25f, 1, 0}, 1},
        {{0.8f, 0.25f, 1, 1}, 0.9f},
        {{0.2f, 0.55f, 0.4f, 1}, (0.7f + 0.7f + 0.4f) / 3},
        // A channel off by 1 or more contributes nothing.
        {{0.5f, 1.25f, 1, 1}, 2.0f / 3},
        {{0.5f, 0.25f, -1, 1}, 2.0f / 3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(E10Manager::Score(target, c.brush), c.score, 1e-5f) << c.brush.r << " " << c.brush.g;
}

TEST(E10Mix, BareCanvasPullsTheBrushBackToItsLoadAndPaintMixesTowardTheMidpoint) {
    const Color loaded{0.8f, 0.2f, 0.2f, 1};
    const Color paint{0.2f, 0.2f, 0.8f, 1};
    const float dt = 0.1f;

    // Bare canvas reads as the loaded colour (any alpha): the brush drifts back to the load.
    for (Color bare : {Color::white(), Color{1, 1, 1, 0}}) {
        Color brush{0.5f, 0.2f, 0.5f, 1};
        Color load = loaded;
        // Red starts 0.3 below the load and covers a fifth of that in 0.1 s, from 0.5 to 0.56. The
        // load has to stay put, since the colour read equals the load itself.
        E10Manager::Mix(brush, load, E10Manager::Read(bare, load), dt);
        EXPECT_NEAR(brush.r, 0.5f + (0.8f - 0.5f) * 2 * dt, 1e-5f);
        EXPECT_NEAR(load.r, loaded.r, 1e-6f);
    }
    // Over paint of another colour both move toward the midpoint: the brush at 2, the load at a third per second.
    Color brush = loaded;
    Color load = loaded;
    // The midpoint of load and paint is (0.5, 0.2, 0.5). In one step the brush's red falls from
    // 0.8 to 0.74 and its blue rises from 0.2 to 0.26, while the load's red only falls to 0.79.
    E10Manager::Mix(brush, load, E10Manager::Read(paint, load), dt);
    EXPECT_NEAR(brush.r, 0.8f + (0.5f - 0.8f) * 2 * dt, 1e-5f);
    EXPECT_NEAR(brush.b, 0.2f + (0.5f - 0.2f) * 2 * dt, 1e-5f);
    EXPECT_NEAR(load.r, 0.8f + (0.5f - 0.8f) * dt / 3, 1e-5f);
    // What mixes nothing: white, black, clear, and clear white.
    for (Color none : {Color::white(), Color::black(), Color::clear(), Color{1, 1, 1, 0}}) {
        Color b = loaded;
        Color l = loaded;
        // These colours skip Read, which would have turned bare white into the loaded colour
        // before Mix saw it.
        E10Manager::Mix(b, l, none, dt);
        EXPECT_EQ(b.r, loaded.r);
        EXPECT_EQ(l.b, loaded.b);
    }
}

TEST(E10Build, CheckpointsThatOneBrushPositionClearsAreRefused) {
    struct Case {
        int checkpoints;
        const char* message;
    };
    // With 6 checkpoints one position reaches 4 and leaves 2, already few enough to end the stage.
    // The zero case has its own message, as there is nothing to reach.
    const Case cases[] = {
        {0, "E10: the tracing needs at least 1 checkpoint but the level has 0"},
        {2, "E10: one brush position reaches 1 of the 2 checkpoints, which ends the tracing without a trace"},
        {6, "E10: one brush position reaches 4 of the 6 checkpoints, which ends the tracing without a trace"},
    };
    testing_support::TestWorld world;
    for (const auto& c : cases)
        levels_testing::ExpectRefused(
            [&](GameObject& root) { content::BuildE10(root, {.checkpoints = c.checkpoints}); }, c.message);
}

class E10Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<E10Manager> level;
    // The word is reserved only in certain positions in C++, so it is a legal member name here.
    Ref<PaintableSurface> final;
    const Color paint{0.9f, 0.1f, 0.1f, 1};

    // Loads a colour and presses Done: the tracing stage is playable.
    void OpenTracing() {
        Prefab::Register({content::E10PrefabName, [](GameObject& root) { content::BuildE10(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::E10PrefabName);
        asset->sceneInfo = "Colour Mix";
        asset->stagesCount = 2;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = E10Manager::instance;
        final = GameObject::Find("Final")->GetComponent<PaintableSurface>();
        ASSERT_TRUE(world->RunUntil([&] { return level->gamestarted; }, 5));
        // The colour must be set before the first stage is completed, because the tracing paints
        // with it and Painted looks for it.
        level->SetColor(paint, Vec3::zero);
        level->Stage1Complete();
        ASSERT_TRUE(world->RunUntil([&] { return level->stage2; }, 5));
    }
    // The parameter hides the fixture's world inside this method. The projected depth is dropped,
    // since a finger has only x and y.
    Vector2 Screen(const Vector3& world) const {
        Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vector3 Tip() const { return level->fircaTransform->position(); }
    // The finger, pressed on the tip, carries it in a straight line to `to` and stays down there.
    void CarryTo(Vector2& finger, const Vector3& to, int frames) {
        // The target is taken at the tip's own depth, because the same x and y at another depth
        // could project to a different pixel. The gap is split evenly over the frames, and a
        // following leg measures its gap from `finger`, so the same variable must be handed on.
        Vector2 step = (Screen({to.x, to.y, Tip().z}) - finger) / static_cast<float>(frames);
        world->DragBy(finger, step, frames);
        // Extra frames with the finger still let the brush catch up before anything is checked.
        world->RunFrames(10);
    }
    Vector3 Along(float x) const { return {x, final->transform()->position().y, final->transform()->position().z}; }
    // The limits bracket the loaded red of 0.9 and green of 0.1 with some slack. A point for which
    // the surface gives no colour counts as unpainted.
    bool Painted(const Vector3& at) const {
        auto c = final->ColorAt(at);
        return c && c->r > 0.8f && c->g < 0.2f;
    }
};

TEST_F(E10Level, OnlyATraceAlongTheSurfaceEndsTheTracingAndItPaintsWhereTheBrushWent) {
    OpenTracing();
    Vector3 middle = final->transform()->position();
    Vector2 finger = Screen(Tip());
    world->PressAt(finger);
    world->RunFrames(1);
    CarryTo(finger, middle, 20);
    world->RunFrames(60);
    // The middle is moved to the tip's depth, so the distance measures only how far off the brush
    // is across the surface.
    EXPECT_LT(Vec3::Distance(Tip(), {middle.x, middle.y, Tip().z}), 0.05f);
    EXPECT_GT(level->fircaPositions.size(), 2u) << "a brush held in the middle does not end the tracing";
    EXPECT_FALSE(level->once2);
    EXPECT_TRUE(Painted(middle));
    EXPECT_FALSE(Painted(Along(-1.2f))) << "not where the brush has not been";
    world->Release();
    world->RunFrames(2);
    EXPECT_TRUE(level->firca->gameObject()->activeInHierarchy()) << "the lifted brush stays in sight";
    EXPECT_FALSE(level->paintSon->gameObject()->activeInHierarchy()) << "and paints nothing";

    // The press point is read again from the tip, so the second stroke starts on the brush
    // wherever it came to rest.
    finger = Screen(Tip());
    world->PressAt(finger);
    world->RunFrames(1);
    CarryTo(finger, Along(-1.25f), 30);
    // The stroke overshoots the points tested below, at -1.2 and 1, so neither lies at the very
    // end of the trace.
    CarryTo(finger, Along(1.25f), 60);
    world->Release();
    EXPECT_TRUE(level->once2) << "the trace end to end clears all but two";
    EXPECT_TRUE(Painted(Along(-1.2f)));
    EXPECT_TRUE(Painted(Along(1)));
    ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == 2; }, 6));
    // Two completions: the colour stage finished in OpenTracing and the tracing itself.
    EXPECT_EQ(game->game.StageCompletions(), 2);
}

} // namespace
