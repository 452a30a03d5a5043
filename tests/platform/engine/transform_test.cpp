/*
 * Checks rotations, parenting, conversions between spaces and the small math helpers against
 * values worked out by hand. The tests build short chains of transforms, change one link and read
 * world values further down, so they also cover values that a transform keeps between reads.
 * Expected results follow one convention: x is right, y is up, z is forward, and a positive turn
 * of 90 about y takes forward to right. Comparisons go through two helpers, one for vectors within
 * a tolerance and one for rotations regardless of sign.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

constexpr float kTol = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol = kTol) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// Same rotation (q and -q are one rotation).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // The dot product of two unit quaternions is 1 for equal ones and -1 for opposite ones, so its
    // absolute value is 1 in both cases.
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.f, 1e-4f);
}

class TransformTest : public testing_support::WorldTest {};

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set, read;
    };
    // Angles read back may differ from those set and still mean the same rotation. A pitch of 100
    // goes past straight up or down, so it reads as 80 with the other two axes turned by 180. A
    // yaw of -1e-6 must read as 0: adding 360 to it in float would round to exactly 360, which is
    // outside the range.
    const std::vector<Case> cases{
        {{0, 0, 0}, {0, 0, 0}},        {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
        {{370, 0, 0}, {10, 0, 0}},     {{0, 450, 0}, {0, 90, 0}},      {{0, 0, -90}, {0, 0, 270}},
        {{100, 0, 0}, {80, 180, 180}}, {{-45, 180, 0}, {315, 180, 0}}, {{90, 30, 0}, {90, 30, 0}},
        {{-90, 0, 0}, {270, 0, 0}},    {{0, -1e-6f, 0}, {0, 0, 0}},    {{30, 200, 359.9f}, {30, 200, 359.9f}},
    };
    auto* t = GameObject::Create("t")->transform();
    for (auto& c : cases) {
        t->SetEulerAngles(c.set);
        Vector3 read = t->eulerAngles();
        ExpectNear(read, c.read, 0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(read[i], 0.f);
            EXPECT_LT(read[i], 360.f);
        }
        // The angles read must rebuild the rotation the transform holds, whatever form they came
        // back in.
        ExpectSameRotation(Quat::Euler(read), t->rotation());
    }
}

TEST_F(TransformTest, EulerAppliesZThenXThenY) {
    // Where each rotation takes one axis; the mixed cases tell the order apart.
    struct Case {
        Vector3 euler, of, is;
    };
    // Take {90, 90, 0} on up: x first turns up to forward, then y turns forward to right. With y
    // first, up would stay put and x would leave it at forward.
    const std::vector<Case> cases{
        {{0, 90, 0}, Vec3::forward, Vec3::right}, {{90, 0, 0}, Vec3::forward, Vec3::down},
        {{0, 0, 90}, Vec3::right, Vec3::up},      {{90, 90, 0}, Vec3::up, Vec3::right},
        {{0, 90, 90}, Vec3::right, Vec3::up},     {{90, 0, 90}, Vec3::right, Vec3::forward},
    };
    for (auto& c : cases)
        ExpectNear(Quat::Euler(c.euler) * c.of, c.is);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    auto* a = GameObject::Create("a")->transform();
    a->SetPosition({1, 2, 3});
    a->SetEulerAngles({0, 90, 0});
    a->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("b")->transform();
    b->SetPosition({-4, 0, 1});
    b->SetEulerAngles({30, 0, 10});
    auto* child = GameObject::Create("child", a)->transform();
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalEulerAngles({0, 0, 45});
    const Vector3 worldPos = child->position(), worldScale = child->lossyScale();
    const Quaternion worldRot = child->rotation();
    // The local {1, 0, 0} is scaled to {2, 0, 0}, turned by 90 about y to {0, 0, -2} and added to
    // {1, 2, 3}, which gives {1, 2, 1}.
    ExpectNear(worldPos, {1, 2, 1});
    ExpectNear(worldScale, {2, 2, 2});

    // Without a second argument the world pose is kept, so the local values are worked out anew
    // under b.
    child->SetParent(b);
    EXPECT_EQ(child->parent(), b);
    ExpectNear(child->position(), worldPos);
    ExpectSameRotation(child->rotation(), worldRot);
    ExpectNear(child->lossyScale(), worldScale);

    // With no parent, local and world values are the same.
    child->SetParent(nullptr);
    ExpectNear(child->localPosition(), worldPos);
    ExpectNear(child->localScale(), worldScale);

    // Passing false keeps the local values instead, so the child moves in the world: {1, 2, 1} is
    // now read in the space of a and lands at {3, 6, 1}.
    child->SetParent(a, false);
    ExpectNear(child->localPosition(), worldPos);
    ExpectNear(child->position(), a->TransformPoint(worldPos));

    a->SetParent(child); // a cycle: refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, DirectionsFollowTheRotationAndCanBeSet) {
    auto* t = GameObject::Create("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), Vec3::right);
    ExpectNear(t->right(), Vec3::back);
    ExpectNear(t->up(), Vec3::up);
    t->SetForward({0, 0, -1});
    ExpectNear(t->eulerAngles(), {0, 180, 0});
    // Only the axis that was set is checked here, since one direction leaves the turn about itself
    // open.
    t->SetUp({0, 0, 1});
    ExpectNear(t->up(), Vec3::forward);
    t->SetRight({0, 1, 0});
    ExpectNear(t->right(), Vec3::up);
}

TEST_F(TransformTest, LookAtRotateAndRotateAround) {
    auto* t = GameObject::Create("t")->transform();
    t->SetPosition({1, 0, 0});
    t->LookAt(Vector3{1, 5, 5});
    // The target is straight up and ahead at the same x, so looking at it is a pure pitch and
    // right stays world right.
    ExpectNear(t->forward(), glm::normalize(Vector3{0, 5, 5}));
    ExpectNear(t->right(), Vec3::right);
    ExpectSameRotation(Quat::LookRotation({0, 5, 5}), t->rotation());

    t->SetRotation(Quat::identity);
    t->Rotate({0, 90, 0});
    t->Rotate(Vec3::right, 90, Space::Self); // about its own right, which is now world back
    ExpectNear(t->forward(), Vec3::down);
    t->SetRotation(Quat::identity);
    t->Rotate({0, 90, 0});
    // Forward already lies along world right after the yaw, so this turn leaves it alone and tips
    // up over to forward. The same turn in Space::Self above moved forward instead.
    t->Rotate(Vec3::right, 90, Space::World);
    ExpectNear(t->forward(), Vec3::right);
    ExpectNear(t->up(), Vec3::forward);

    t->SetRotation(Quat::identity);
    // Both the position and the facing turn: the point {1, 0, 0} swings to {0, 0, -1} and forward
    // becomes right.
    t->RotateAround(Vec3::zero, Vec3::up, 90);
    ExpectNear(t->position(), {0, 0, -1});
    ExpectNear(t->forward(), Vec3::right);
}

TEST_F(TransformTest, PointsDirectionsAndVectorsBetweenSpaces) {
    auto* p = GameObject::Create("p")->transform();
    p->SetPosition({10, 0, 0});
    p->SetEulerAngles({0, 90, 0});
    p->SetLocalScale({2, 1, 1});
    auto* t = GameObject::Create("t", p)->transform();
    // A point takes scale, rotation and position: {1, 0, 0} becomes {2, 0, 0}, then {0, 0, -2},
    // then {10, 0, -2}. A direction takes the rotation alone, and a vector takes rotation and
    // scale but no position.
    ExpectNear(p->TransformPoint({1, 0, 0}), {10, 0, -2});
    ExpectNear(p->InverseTransformPoint({10, 0, -2}), {1, 0, 0});
    ExpectNear(p->TransformDirection({1, 0, 0}), {0, 0, -1});
    ExpectNear(p->InverseTransformDirection({0, 0, -1}), {1, 0, 0});
    ExpectNear(p->TransformVector({1, 0, 0}), {0, 0, -2});
    t->SetPosition({10, 3, 4});
    // The offset from p is {0, 3, 4}. Undoing the yaw gives {-4, 3, 0}, and dividing x by the
    // scale of 2 gives {-2, 3, 0}.
    ExpectNear(t->localPosition(), {-2, 3, 0});
    // Moves along its own axes by default, and its forward is world right because of the parent's
    // yaw.
    t->Translate({0, 0, 1});
    ExpectNear(t->position(), {11, 3, 4});
    t->Translate({0, 0, 1}, Space::World);
    ExpectNear(t->position(), {11, 3, 5});
}

// World poses read once are read again after any change above them: a grandparent moved, turned, scaled or
// replaced.
TEST_F(TransformTest, WorldPosesFollowEveryChangeAboveThem) {
    auto* g = GameObject::Create("g")->transform();
    auto* p = GameObject::Create("p", g)->transform();
    auto* t = GameObject::Create("t", p)->transform();
    t->SetLocalPosition({1, 0, 0});
    ExpectNear(t->position(), {1, 0, 0});
    g->SetLocalPosition({0, 5, 0});
    ExpectNear(t->position(), {1, 5, 0});
    g->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t->position(), {0, 5, -1});
    ExpectSameRotation(t->rotation(), Quat::Euler(0, 90, 0));
    g->SetLocalScale({2, 2, 2});
    ExpectNear(t->position(), {0, 5, -2});
    ExpectNear(t->lossyScale(), {2, 2, 2});
    auto* other = GameObject::Create("other")->transform();
    other->SetPosition({0, 0, 10});
    // p keeps its local values, so the turn and scale of g drop out and t is simply {1, 0, 0} away
    // from other.
    p->SetParent(other, false);
    ExpectNear(t->position(), {1, 0, 10});
    ExpectNear(t->lossyScale(), {1, 1, 1});

    // Each world value follows on its own: a rotation read alone leaves the position to be worked out later.
    ExpectSameRotation(t->rotation(), Quat::identity);
    other->SetLocalPosition({0, 0, 20});
    ExpectNear(t->position(), {1, 0, 20});
    // A branch read before it moves under a parent moved after its last read.
    auto* loose = GameObject::Create("loose")->transform();
    loose->SetLocalPosition({0, 1, 0});
    ExpectNear(loose->position(), {0, 1, 0});
    other->SetLocalPosition({0, 0, 30});
    loose->SetParent(p, false);
    // Its last read gave {0, 1, 0}, from before it had a parent. That value must not survive the
    // reparenting, although nothing moved above it afterwards.
    ExpectNear(loose->position(), {0, 1, 30});
}

// The pose version moves with any change on the way down to the transform, and only then.
TEST_F(TransformTest, PoseVersionMovesWithTheBranchAboveOnly) {
    auto* g = GameObject::Create("g")->transform();
    auto* t = GameObject::Create("t", GameObject::Create("p", g)->transform())->transform();
    auto* other = GameObject::Create("other")->transform();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The cases run in order on the same objects and build on one another: the second sets the
    // position the first has just set, so nothing changes. The last keeps the world pose and the
    // version still moves.
    const Case cases[] = {
        {"grandparent moved", [&] { g->SetLocalPosition({1, 0, 0}); }, true},
        {"grandparent set to where it is", [&] { g->SetLocalPosition({1, 0, 0}); }, false},
        {"own turn", [&] { t->SetLocalEulerAngles({0, 30, 0}); }, true},
        {"an unrelated object moved", [&] { other->SetLocalPosition({0, 2, 0}); }, false},
        {"moved twice", [&] { g->SetLocalScale({2, 2, 2}); g->SetLocalPosition({0, 0, 0}); }, true},
        {"reparented", [&] { t->SetParent(other, true); }, true},
    };
    for (const auto& c : cases) {
        unsigned long before = t->poseVersion();
        c.change();
        // Only a difference is checked, not its size, so two changes in a row may count as one
        // step or as two.
        EXPECT_EQ(t->poseVersion() != before, c.moves) << c.what;
    }
}

TEST_F(TransformTest, MathHelpers) {
    // Lerp holds t within 0 and 1, so 1.5 stops at the end value; the unclamped form goes on to 2
    // + 2 * 1.5 = 5.
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-1), 0);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // Equal ends leave no range to divide by, and the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // 3t² - 2t³ at 0.25 is 0.1875 - 0.03125 = 0.15625, times the range of 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    // The shorter way round, with its sign: from 350 up to 10 is 20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);

    ExpectNear(Vec3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3});
    ExpectNear(Vec3::MoveTowards({0, 0, 0}, {0, 10, 0}, 4), {0, 4, 0});
    // Direction and length are blended separately: halfway between the two directions, with a
    // length of 1.5 between 1 and 2.
    ExpectNear(Vec3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3{1, 0, 1} * (1.5f / std::sqrt(2.f)));
    // The step for vectors is in radians, while Quat::RotateTowards below takes degrees.
    ExpectNear(Vec3::RotateTowards({1, 0, 0}, {0, 0, 1}, Mathf::PI / 4, 0), Vector3{1, 0, 1} / std::sqrt(2.f));
    EXPECT_NEAR(Vec3::Angle({1, 0, 0}, {0, 1, 0}), 90, 1e-4);

    const Quaternion from = Quat::identity, to = Quat::Euler(0, 90, 0);
    EXPECT_NEAR(Quat::Angle(from, Quat::RotateTowards(from, to, 30)), 30, 1e-2);
    ExpectSameRotation(Quat::RotateTowards(from, to, 120), to);
    ExpectNear(Quat::Slerp(from, to, 0.5f) * Vec3::forward, Vector3{1, 0, 1} / std::sqrt(2.f));
    // Opposite directions have no single axis between them, as their cross product is zero, so
    // only the end result is checked.
    ExpectNear(Quat::FromToRotation(Vec3::up, Vec3::down) * Vec3::up, Vec3::down);
}

} // namespace
