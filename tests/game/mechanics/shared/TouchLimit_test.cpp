/*
 * Drives a TouchLimit panel with a simulated finger over a flat ground seen from above, and checks
 * where the object it moves ends up. A press on the ground takes an offset, and a drag then sends
 * the object to the ray's hit plus that offset, subject to axis locks, a sphere around a centre
 * point and an optional viewport clamp. The fixture sets limits wide and speed high so that they
 * do not disturb the result, and single tests tighten one of them. Tables cover the axis locks,
 * the option sets and the turning mode. Options must be set before the press, since the press
 * itself depends on some of them.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "game/mechanics/shared/TouchLimit.h"
#include "tests/game/mechanics/shared/Near.h"
#include "tests/game/mechanics/shared/TouchPanel.h"
#include "tests/support/TestWorld.h"

using mechanics_testing::ExpectNear;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

class TouchLimitTest : public testing_support::WorldTest {
protected:
    platform::Camera* camera = mechanics_testing::GroundView();
    TouchLimit* limit = mechanics_testing::FullScreenPanel<TouchLimit>();
    GameObject* object = GameObject::Create("Object");

    void SetUp() override {
        // GroundView puts its ground on layer 8, so the panel's ray has to include that bit to hit
        // anything.
        limit->maskOffset = 1 << 8;
        limit->objectToMove = object;
        limit->centerPoint = GameObject::Create("Centre")->transform();
        // Far larger than the 4 × 4 ground, so the sphere has no effect until a test shrinks it.
        limit->radius = 100;
        // Fast enough for the object to reach its target within the frames of one DragTo, which
        // lets tests compare exact end positions.
        limit->movespeed = 1000;
        limit->xDir = limit->zDir = true;
        auto* initial = GameObject::Create("Initial");
        // Differs from the object's own place on all three axes, so a locked axis shows which of
        // the two it took.
        initial->transform()->SetPosition({-1, 3, -2});
        limit->initialpositionsForObject = initial->transform();
        object->transform()->SetPosition({0.5f, 1, 0.2f});
        world->RunFrames(1);
    }
    // Goes through the camera, so tests can name ground points and need not know the screen size.
    // The depth is dropped.
    Vector2 On(const Vector3& ground) const { return Vector2(camera->WorldToScreenPoint(ground)); }
    Vector3 At() const { return object->transform()->position(); }
    void Press(const Vector3& ground) {
        world->PressAt(On(ground));
        world->RunFrames(1);
    }
    void DragTo(const Vector3& ground) {
        world->DragTo(On(ground));
        world->RunFrames(2);
    }
};

struct AxisCase {
    int sensivity;
    bool xDir, yDir, zDir;
    // The factor applies to the sum of hit and offset: with sensivity 2, x is (1 + 0.5) × 2 = 3
    // and z is (0.5 + 0.2) × 2 = 1.4. A locked axis is not scaled, so y stays 3.
    Vector3 expected;
};

class TouchLimitAxes : public TouchLimitTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(TouchLimitAxes, FreeAxesTakeTheScaledHitPlusOffsetAndLockedOnesTheInitialPose) {
    auto c = GetParam();
    limit->sensivity = c.sensivity;
    limit->xDir = c.xDir;
    limit->yDir = c.yDir;
    limit->zDir = c.zDir;
    // A press and release without a drag moves nothing.
    Press({0, 0, 0});
    world->Release();
    world->RunFrames(2);
    ExpectNear(At(), {0.5f, 1, 0.2f});

    // Pressed over the origin the offset is the object's position; the drag then carries it along.
    Press({0, 0, 0});
    // With y free as well, the hit's 0 plus the offset's 1 gives y 1, as in the table's last row.
    DragTo({1, 0, 0.5f});
    ExpectNear(limit->offset, {0.5f, 1, 0.2f});
    ExpectNear(At(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TouchLimitAxes,
                         testing::Values(AxisCase{1, true, false, true, {1.5f, 3, 0.7f}},
                                         AxisCase{2, true, false, true, {3, 3, 1.4f}},
                                         AxisCase{1, false, false, false, {-1, 3, -2}},
                                         AxisCase{1, true, true, true, {1.5f, 1, 0.7f}}));

// The other families' copies: the same drag as the axes table's first row under each copy's options.
struct CopyCase {
    const char* copy;
    // Runs before the press, because the gate options decide whether that press is taken.
    std::function<void(TouchLimit&)> setUp;
    Vector3 expected;
    // Between the press and the drag.
    std::function<void(TouchLimit&)> afterPress = {};
};

class TouchLimitCopies : public TouchLimitTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(TouchLimitCopies, DifferOnlyByTheirOptions) {
    GetParam().setUp(*limit);
    Press({0, 0, 0});
    // Most rows leave this empty, and calling an empty std::function throws.
    if (GetParam().afterPress)
        GetParam().afterPress(*limit);
    DragTo({1, 0, 0.5f});
    ExpectNear(At(), GetParam().expected);
}

using Options = TouchLimit::Options;
INSTANTIATE_TEST_SUITE_P(Table, TouchLimitCopies,
                         testing::Values(CopyCase{"local x and y, z kept",
                                                  [](TouchLimit& t) { t.options.space = Options::Space::LocalXY; },
                                                  {1.5f, 3, 0.2f}},
                                         CopyCase{"locked axes keep the object's own place",
                                                  [](TouchLimit& t) {
                                                      // The locked axes now read the object's own (0.5, 1,
                                                      // 0.2) and not the initial pose (-1, 3, -2). With y
                                                      // locked by default, nothing moves.
                                                      t.options.lock = Options::Lock::ObjectWorld;
                                                      t.xDir = t.zDir = false;
                                                  },
                                                  {0.5f, 1, 0.2f}},
                                         CopyCase{"no sphere",
                                                  [](TouchLimit& t) {
                                                      t.options.limit = Options::Limit::None;
                                                      // A sphere of radius 0 would pin the object to the
                                                      // centre, so reaching (1.5, 3, 0.7) proves that no
                                                      // sphere is applied.
                                                      t.radius = 0;
                                                  },
                                                  {1.5f, 3, 0.7f}},
                                         // The press on the closed panel takes no offset, so the drag
                                         // after it opens carries the object without one.
                                         CopyCase{"closed, press-gated",
                                                  [](TouchLimit& t) {
                                                      t.options.gate = Options::Gate::PressGated;
                                                      t.StopMove();
                                                  },
                                                  {1, 3, 0.5f},
                                                  [](TouchLimit& t) {
                                                      // The refused press must leave no trace. The object
                                                      // then lands on the bare hit, x 1 and z 0.5, where
                                                      // an accepted press would have given 1.5 and 0.7.
                                                      EXPECT_FALSE(t.clicked);
                                                      t.opeened = true;
                                                  }},
                                         CopyCase{"re-armed by StartMove",
                                                  [](TouchLimit& t) {
                                                      t.options.gate = Options::Gate::Rearmable;
                                                      t.StopMove();
                                                      // Undoes the StopMove, so the press that follows
                                                      // counts in full and the result equals that of a
                                                      // panel never closed.
                                                      t.StartMove(t.objectToMove);
                                                  },
                                                  {1.5f, 3, 0.7f}}),
                         [](const testing::TestParamInfo<CopyCase>& info) {
                             // Test names may hold only letters, digits and underscores, and the
                             // `copy` texts contain spaces and commas, so the index is used.
                             return "Copy" + std::to_string(info.index);
                         });

TEST_F(TouchLimitTest, AViewportClampKeepsTheObjectWithinTheMiddleEightTenths) {
    limit->options.viewportClampX = true;
    Press({0, 0, 0});
    // Still on the ground, which ends at x 2, but with the offset the target is x 2.4. The clamp
    // brings that back to about 1.82.
    DragTo({1.9f, 0, 0});
    // Locked at y 3, the object is 7 below the camera, whose half width there is 7 tan 30° × 9 / 16.
    EXPECT_NEAR(At().x, 0.8f * 7 * std::tan(platform::Mathf::Deg2Rad * 30) * 9 / 16, 1e-3);
}

TEST_F(TouchLimitTest, TheSphereHoldsTheObjectAtItsCentreWithRadiusZero) {
    limit->radius = 0;
    Press({0, 0, 0});
    for (Vector3 point : {Vector3{1, 0, 0.5f}, Vector3{-1.5f, 0, 1}, Vector3{0.3f, 0, -1.2f}}) {
        DragTo(point);
        // The sphere has the last word over the locks: y would otherwise be 3. The exact
        // comparison also fails on a NaN, which a division by a zero distance could produce.
        EXPECT_EQ(At(), Vector3(0, 0, 0));
    }
}

TEST_F(TouchLimitTest, AnObjectOutsideTheSphereIsPulledOntoItAtTheFirstMove) {
    limit->radius = 1;
    // With x and z locked to an initial pose at x 3, the drag itself cannot bring the object
    // inward, so only the sphere can move it to x 1.
    limit->xDir = limit->zDir = false;
    limit->initialpositionsForObject->SetPosition({3, 0, 0});
    object->transform()->SetPosition({3, 0, 0});
    Press({0, 0, 0});
    world->DragTo(On({0.5f, 0, 0}));
    // One frame only: the very first move must already end on the sphere.
    world->RunFrames(1);
    ExpectNear(At(), {1, 0, 0});
}

TEST_F(TouchLimitTest, ARayThatMissesTheSurfaceFreezesTheObject) {
    // Slow enough that the object is still on its way when the ray leaves the ground. At the
    // fixture's speed it would have arrived, and standing still would prove nothing.
    limit->movespeed = 6;
    Press({0, 0, 0});
    DragTo({1, 0, 1});
    Vector3 before = At();
    // Off the ground: the object stays where it was, it neither moves on nor snaps back.
    world->DragTo(On({1.9f, 0, 1}) + Vector2(0, 400));
    // Several frames, so that even a slow drift toward the old target would show.
    world->RunFrames(5);
    EXPECT_EQ(At(), before);
    world->DragTo(On({1, 0, 1}));
    world->RunFrames(1);
    EXPECT_NE(At(), before) << "it follows again once the ray hits";
}

struct TurnCase {
    Vector2 direction;
    float angle;
    // The same heading read back from the transform, which reports 0 to 360 degrees: an angle of
    // -90 appears as a yaw of 270.
    float yaw;
};

class TouchLimitTurn : public TouchLimitTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(TouchLimitTurn, TurnsTheObjectTowardTheDragHeading) {
    auto c = GetParam();
    limit->LOOKATMODE = true;
    Vector2 centre = On({0, 0, 0});
    // The heading is measured from a point that trails toward the last drag position, so an earlier touch
    // ends where this one starts.
    world->Swipe(centre + Vector2(-120, 70), centre, 4);
    world->PressAt(centre);
    world->RunFrames(1);
    for (int step = 1; step <= 3; ++step) {
        // The steps of 40 pixels lie on one straight line from the centre, so the heading is the
        // same from whichever point on that line it is measured.
        world->DragTo(centre + c.direction * (40.0f * static_cast<float>(step)));
        world->RunFrames(1);
    }
    EXPECT_NEAR(limit->currentAngle, c.angle, 1e-3);
    EXPECT_NEAR(object->transform()->eulerAngles().y, c.yaw, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Table, TouchLimitTurn,
                         testing::Values(TurnCase{{0, 1}, 0, 0}, TurnCase{{1, 0}, 90, 90}, TurnCase{{0, -1}, 180, 180},
                                         TurnCase{{-1, 0}, -90, 270}));

TEST_F(TouchLimitTest, InDragModeNothingMovesAndTheDirectionTestStaysOff) {
    limit->func = TouchLimit::TouchFunc::Drag;
    limit->_dragdir = TouchLimit::DragDir::Right;
    Press({0, 0, 0});
    DragTo({1, 0, 0});
    // The same kind of drag in the default mode would have carried x to 1.5 and y to the locked 3.
    ExpectNear(At(), {0.5f, 1, 0.2f});
    EXPECT_GT(limit->delta, 0);
    // The drag does match the chosen direction, so the flag below is not off because of a wrong
    // heading.
    EXPECT_TRUE(limit->GetmyDragDirConditions(limit->dir.x, limit->dir.y));
    EXPECT_FALSE(limit->draggingCurrently) << "nothing sets `changing` in this copy";
}

} // namespace
