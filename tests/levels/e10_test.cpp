#include <gtest/gtest.h>

#include "content/levels/e10.h"
#include "game/mechanics/e_series/colour_mix/E10Manager.h"
#include "tests/levels/ExpectRefused.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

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
        E10Manager::Mix(brush, load, E10Manager::Read(bare, load), dt);
        EXPECT_NEAR(brush.r, 0.5f + (0.8f - 0.5f) * 2 * dt, 1e-5f);
        EXPECT_NEAR(load.r, loaded.r, 1e-6f);
    }
    // Over paint of another colour both move toward the midpoint: the brush at 2, the load at a third per second.
    Color brush = loaded;
    Color load = loaded;
    E10Manager::Mix(brush, load, E10Manager::Read(paint, load), dt);
    EXPECT_NEAR(brush.r, 0.8f + (0.5f - 0.8f) * 2 * dt, 1e-5f);
    EXPECT_NEAR(brush.b, 0.2f + (0.5f - 0.2f) * 2 * dt, 1e-5f);
    EXPECT_NEAR(load.r, 0.8f + (0.5f - 0.8f) * dt / 3, 1e-5f);
    // What mixes nothing: white, black, clear, and clear white.
    for (Color none : {Color::white(), Color::black(), Color::clear(), Color{1, 1, 1, 0}}) {
        Color b = loaded;
        Color l = loaded;
        E10Manager::Mix(b, l, none, dt);
        EXPECT_EQ(b.r, loaded.r);
        EXPECT_EQ(l.b, loaded.b);
    }
}

TEST(E10Build, ALevelWithNoCheckpointIsRefused) {
    testing_support::TestWorld world;
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildE10(root, {.checkpoints = 0}); },
                                  "E10: the tracing needs at least 1 checkpoint but the level has 0");
}

} // namespace
