#include <algorithm>

#include <gtest/gtest.h>

#include "game/mechanics/shared/IdleHint.h"
#include "game/mechanics/shared/PoseBlend.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "tests/support/TestWorld.h"

using platform::GameObject;
using platform::Vector3;

namespace {

class Owner : public platform::Behaviour {};

struct BlendCase {
    double frameLength;
    int framesToSnap;
};

class TimedBlend : public testing_support::WorldTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(TimedBlend, SnapsExactlyOnTheTargetAfterTheFirstFrameBeyondItsDuration) {
    platform::Time::frameLength = GetParam().frameLength;
    world->RunFrames(1);
    auto* mover = GameObject::Create("Mover");
    auto* owner = mover->AddComponent<Owner>();
    const Vector3 target{1, 2, 3};
    const auto targetRotation = platform::Quat::Euler(10, 20, 30);
    int done = 0;
    // A slow rate: only the snap can reach the target.
    owner->StartCoroutine(PoseBlend::MoveTo(mover->transform(), {target, targetRotation},
                                            {.duration = 0.51f, .rate = 1}, {}, [&done] { ++done; }));
    world->RunFrames(GetParam().framesToSnap - 1);
    EXPECT_NE(mover->transform()->position(), target);
    EXPECT_EQ(done, 0);
    world->RunFrames(1);
    EXPECT_EQ(mover->transform()->position(), target);
    EXPECT_EQ(mover->transform()->rotation(), targetRotation);
    EXPECT_EQ(done, 1);
}

// Frames after the start: the first step runs as the routine starts, each frame adds one more.
INSTANTIATE_TEST_SUITE_P(FrameRates, TimedBlend,
                         testing::Values(BlendCase{1.0 / 24, 13}, BlendCase{1.0 / 60, 31}, BlendCase{1.0 / 144, 74}));

struct VariantCase {
    const char* what;
    PoseBlend::Turn turn;
    bool snap;
    // Yaw after the one step of a zero duration (rate 30 at 60 frames per second: half the gap), and at the end.
    float firstYaw;
    float endYaw;
    bool endsOnTarget;
};

class BlendVariant : public testing_support::WorldTest, public testing::WithParamInterface<VariantCase> {};

// From yaw 40 toward yaw 270: a slerp takes the short way through 335, the Euler form blends the angle itself
// through 155, position only never turns.
TEST_P(BlendVariant, TurnsAndEndsAsItsFormSays) {
    auto c = GetParam();
    platform::Time::frameLength = 1.0 / 60;
    world->RunFrames(1);
    auto* mover = GameObject::Create("Mover");
    mover->transform()->SetEulerAngles({0, 40, 0});
    auto* owner = mover->AddComponent<Owner>();
    const Vector3 target{1, 2, 3};
    owner->StartCoroutine(PoseBlend::MoveTo(mover->transform(), {target, platform::Quat::Euler(0, 270, 0)},
                                            {.duration = 0, .rate = 30, .turn = c.turn, .snap = c.snap}));
    EXPECT_NEAR(mover->transform()->eulerAngles().y, c.firstYaw, 1e-2);
    world->RunFrames(2);
    EXPECT_NEAR(mover->transform()->eulerAngles().y, c.endYaw, 1e-2);
    EXPECT_EQ(mover->transform()->position() == target, c.endsOnTarget);
}

INSTANTIATE_TEST_SUITE_P(Forms, BlendVariant,
                         testing::Values(VariantCase{"slerp", PoseBlend::Turn::Slerp, true, 335, 270, true},
                                         VariantCase{"euler", PoseBlend::Turn::Euler, true, 155, 270, true},
                                         VariantCase{"position only", PoseBlend::Turn::None, true, 40, 40, true},
                                         VariantCase{"no snap", PoseBlend::Turn::Euler, false, 155, 155, false}),
                         [](const testing::TestParamInfo<VariantCase>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// One frame toward a pose: the frame's share moves the position and turns the rotation alike, and a share past
// one puts the mover on the target.
class PoseToward : public testing_support::WorldTest {};

TEST_F(PoseToward, OneFrameTowardAPoseMovesAndTurnsByTheFrameShare) {
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({2, 0, 0});
    target->transform()->SetEulerAngles({0, 90, 0});
    auto* mover = GameObject::Create("Mover")->transform();
    platform::Time::frameLength = 1.0 / 60;
    world->RunFrames(1);
    PoseBlend::Toward(*mover, *target->transform(), 30);
    EXPECT_NEAR(mover->position().x, 1, 1e-5);
    EXPECT_NEAR(mover->eulerAngles().y, 45, 1e-2);
    PoseBlend::Toward(*mover, *target->transform(), 120);
    EXPECT_NEAR(mover->position().x, 2, 1e-5);
    EXPECT_NEAR(mover->eulerAngles().y, 90, 1e-2);
}

// A manager's per-frame hint step in the embedded form.
class HintOwner : public platform::Behaviour {
public:
    IdleHint hint{*this, IdleHint::Form::Embedded, 2};
    void Update() override {
        if (hint.Count(platform::Input::GetMouseButton(0)))
            hint.Show(1, 0);
    }
};

class EmbeddedHint : public testing_support::WorldTest {
protected:
    HintOwner* owner = GameObject::Create("Manager")->AddComponent<HintOwner>();
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            auto* hand = GameObject::Create("Hint" + std::to_string(i));
            hand->SetActive(false);
            owner->hint.hints.emplace_back(hand);
        }
    }
    bool Shown() const { return owner->hint.hints[1]->activeSelf(); }
    void Press() {
        world->PressAt({500, 500});
        world->RunFrames(1);
        world->Release();
    }
};

TEST_F(EmbeddedHint, ShowsAtTheSixtiethIdleFrameAndClosesOnAPressOnlyAfterTwoSeconds) {
    world->RunFrames(59);
    EXPECT_FALSE(Shown());
    world->RunFrames(1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(owner->hint.hints[0]->activeSelf());

    world->RunFor(1.9);
    Press();
    EXPECT_TRUE(Shown()) << "not closable in its first 2 s";
    world->RunFor(0.2);
    Press();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(owner->hint.tutorialTimer, 0);

    // The same stage's hint shows again after 60 idle frames and may be closed at once.
    world->RunFrames(60);
    EXPECT_TRUE(Shown());
    Press();
    EXPECT_FALSE(Shown());
}

TEST_F(EmbeddedHint, TheComponentFormShowsFromTheNinetiethFrameAndCountsNinetyToOneHundredNineteen) {
    IdleHint component(*owner, IdleHint::Form::Component, 2);
    int firstDue = 0;
    float highest = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        if (component.Count(false) && firstDue == 0)
            firstDue = frame;
        highest = std::max(highest, component.tutorialTimer);
    }
    EXPECT_EQ(firstDue, 90);
    EXPECT_EQ(highest, 119);
    component.Count(true);
    EXPECT_EQ(component.tutorialTimer, 0) << "a press restarts the count even before the hint may close";
}

} // namespace
