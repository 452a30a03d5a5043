/*
 * Drives a FingerDelta on a full-screen panel with scripted touches and reads its `diff` after the
 * frames have run. In these cases `diff` is 0.7 of the finger's movement since the frame before,
 * and zero when no drag arrived.
 */
#include <gtest/gtest.h>

#include "game/mechanics/shared/FingerDelta.h"
#include "tests/game/mechanics/shared/TouchPanel.h"
#include "tests/support/TestWorld.h"

using platform::Vector2;

namespace {

class FingerDeltaTest : public testing_support::WorldTest {
protected:
    FingerDelta* delta = mechanics_testing::FullScreenPanel<FingerDelta>();
    void Frame(Vector2 at) {
        world->DragTo(at);
        world->RunFrames(1);
    }
};

TEST_F(FingerDeltaTest, IsZeroWithoutADragAndSevenTenthsOfTheLastFramesMovementWithOne) {
    world->PressAt({500, 500});
    world->RunFrames(3);
    EXPECT_EQ(delta->diff, Vector2(0, 0));
    Frame({500, 480});
    EXPECT_EQ(delta->diff, Vector2(0, -14));
    Frame({530, 470});
    // Measured from the previous frame's (500, 480): (30, -10) × 0.7. Measured from the press it
    // would be (21, -21).
    EXPECT_EQ(delta->diff, Vector2(21, -7));
    // The finger rests, then lifts: zero from the frame after the last drag event.
    world->RunFrames(1);
    EXPECT_EQ(delta->diff, Vector2(0, 0));
    world->Release();
    world->RunFrames(2);
    EXPECT_EQ(delta->diff, Vector2(0, 0));
}

TEST_F(FingerDeltaTest, ANewTouchIsMeasuredFromItsPressNotFromWhereTheLastOneLifted) {
    world->PressAt({500, 500});
    world->RunFrames(1);
    Frame({500, 300});
    world->Release();
    world->RunFrames(1);
    // Far from the lift at (500, 300), so a start point left over from there would show up as
    // (-210, 840).
    world->PressAt({200, 1500});
    world->RunFrames(1);
    EXPECT_EQ(delta->diff, Vector2(0, 0)) << "the press itself is no movement";
    Frame({200, 1480});
    EXPECT_EQ(delta->diff, Vector2(0, -14));
}

} // namespace
