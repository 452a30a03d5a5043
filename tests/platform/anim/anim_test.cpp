/*
 * Checks curve evaluation, then two clip players, Animator with its states and layers and the
 * simpler Animation, by running frames and reading back poses and fired events. Most tests share
 * one object that carries a Receiver, which logs event names in firing order, and a one-second
 * clip whose x position equals its time. Sixty frames make one second, so 30 frames mean x = 0.5
 * and the middle event. The expected logs therefore depend on exact frame counts.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float time;
    float expected;
};

// The curve is the line from 0 to 1, so the result equals the wrapped time. At 1.25, Loop gives
// 0.25 and PingPong, running back from 1, gives 0.75.
AnimationCurve Wrapped(WrapMode pre, WrapMode post) {
    auto c = AnimationCurve::Linear(0, 0, 1, 1);
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

TEST(AnimationCurveTest, EvaluatesKnownValues) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is time, value, incoming and outgoing tangent. Ease in-out at a quarter is 3 x 0.0625
    // - 2 x 0.015625 = 0.15625, and scaled to 10..20 that becomes 11.5625. For the tangent case,
    // 0.5 from the end value plus 2 x 0.125 from the outgoing slope gives 0.75. An infinite
    // outgoing tangent holds the first value until the next key.
    std::vector<CurveCase> cases = {
        {"empty", AnimationCurve{}, 0.5f, 0},
        {"single key", AnimationCurve{{0, 3, 0, 0}}, 9, 3},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 4), 1, 2},
        {"linear clamped after", AnimationCurve::Linear(0, 0, 2, 4), 5, 4},
        {"linear clamped before", AnimationCurve::Linear(1, 2, 2, 4), 0, 2},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out scaled", AnimationCurve::EaseInOut(0, 10, 2, 20), 0.5f, 11.5625f},
        {"constant", AnimationCurve::Constant(0, 1, 7), 0.3f, 7},
        {"hermite tangent", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
        {"step", AnimationCurve{{0, 1, 0, inf}, {1, 5, 0, 0}}, 0.99f, 1},
        {"unsorted keys", AnimationCurve{{1, 1, 1, 1}, {0, 0, 1, 1}}, 0.5f, 0.5f},
        {"post loop", Wrapped(WrapMode::Clamp, WrapMode::Loop), 1.25f, 0.25f},
        {"post ping-pong", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"post ping-pong second pass", Wrapped(WrapMode::Clamp, WrapMode::PingPong), 2.25f, 0.25f},
        {"pre loop", Wrapped(WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"pre ping-pong", Wrapped(WrapMode::PingPong, WrapMode::Clamp), -0.25f, 0.25f},
    };
    for (auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesDuplicates) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1, 10), 0);
    // Returns the index where the key landed: time 0 sorts before time 1 and pushes that key to
    // index 1. A second key at time 1 gives -1 and leaves the stored 10 alone.
    EXPECT_EQ(c.AddKey(0, 0), 0);
    EXPECT_EQ(c.AddKey(1, 3), -1);
    EXPECT_EQ(c.keys()[1].value, 10);
}

// Logs the names of the events it handles, in the order they fire. The handlers capture n by
// value, which stays valid because it points to a string literal.
struct Receiver : Behaviour, AnimationEventReceiver {
    std::vector<std::string> got;
    Receiver() {
        for (const char* n : {"hit", "animend", "start"})
            AddAnimationEventHandler(n, [this, n] { got.push_back(n); });
    }
    int Count(const std::string& n) const { return static_cast<int>(std::count(got.begin(), got.end(), n)); }
};

// A one-second clip moving x from 0 to 1, with events at 0, 0.5 and the end.
AnimationClipRef MoveClip(const std::string& name = "move") {
    auto clip = std::make_shared<AnimationClip>(name, 1.f);
    clip->SetCurve("", ClipProperty::LocalPosition(0), AnimationCurve::Linear(0, 0, 1, 1));
    clip->AddEvent(0, "start");
    clip->AddEvent(0.5f, "hit");
    clip->AddEvent(1, "animend");
    return clip;
}

// The object and its Receiver are made before the test body runs. Tests add their player to the
// same object, so its events reach that Receiver.
class AnimTest : public testing_support::WorldTest {
protected:
    GameObject* go = GameObject::Create("animated");
    Receiver* receiver = go->AddComponent<Receiver>();

    // Starts in idle, the first state added. The trigger leads to move from any state, and move
    // goes on to far when level exceeds 2. The loop argument applies to move alone.
    Animator* MakeAnimator(bool loop) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("animplay", AnimatorParameterType::Trigger);
        controller->AddParameter("level", AnimatorParameterType::Int);
        controller->AddState(0, "idle", nullptr);
        controller->AddState(0, "move", MoveClip(), 1, loop);
        controller->AddState(0, "far", MoveClip());
        controller->AddAnyStateTransition(0, "move", {AnimatorCondition::If("animplay")});
        controller->AddTransition(0, "move", "far", {AnimatorCondition::Greater("level", 2)});
        return go->AddComponent<Animator>(controller);
    }
    float x() const { return go->transform()->localPosition().x; }
};

TEST_F(AnimTest, LoopingStateFiresEachEventOncePerPassAndNoneWhilePaused) {
    auto* animator = MakeAnimator(true);
    animator->Play("move");
    world->RunFrames(90);
    // Ninety frames are 1.5 passes, and the event at exactly 0.5 of the second pass is already
    // included.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start", "hit", "animend", "start", "hit"}));

    animator->speed = 0;
    world->RunFrames(120);
    EXPECT_EQ(receiver->got.size(), 5u);

    animator->speed = 1;
    world->RunFrames(60);
    EXPECT_EQ(receiver->Count("hit"), 3);
    EXPECT_EQ(receiver->Count("animend"), 2);
    // normalizedTime counts whole passes as well: 1.5 before the pause plus 1 after it. The 120
    // paused frames add nothing.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5, 1e-4);
}

TEST_F(AnimTest, NonLoopingStateEndsOnceAndHoldsItsLastPose) {
    auto* animator = MakeAnimator(false);
    animator->Play("move");
    world->RunFrames(180);
    EXPECT_EQ(receiver->Count("animend"), 1);
    EXPECT_FLOAT_EQ(x(), 1);
    // The state's time runs on to about 3 while the pose stays at the clip's end, so a value above
    // 1 does not mean that the state loops.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.9f);
}

TEST_F(AnimTest, EventsWaitWhileTheAnimatorIsDisabled) {
    auto* animator = MakeAnimator(false);
    animator->Play("move");
    animator->SetEnabled(false);
    world->RunFrames(90);
    EXPECT_TRUE(receiver->got.empty());
    animator->SetEnabled(true);
    world->RunFrames(90);
    // The clip starts from its beginning when the animator is enabled again. Had time run on while
    // it was disabled, start and hit would have been skipped or fired late.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start", "hit", "animend"}));
}

TEST_F(AnimTest, PlayAtNormalizedTimeScrubsWithoutEvents) {
    auto* animator = MakeAnimator(false);
    animator->speed = 0;
    // The jump from 0.4 to 0.6 passes the event at 0.5, and 0.9 to 0.3 passes it backwards. Play
    // sets the time without firing either, unlike Scrub in the next test.
    for (float t : {0.1f, 0.4f, 0.6f, 0.9f, 0.3f}) {
        animator->Play("move", 0, t);
        world->RunFrames(1);
        EXPECT_NEAR(x(), t, 1e-5f);
        EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t, 1e-5f);
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("move"));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.move"));
    }
    EXPECT_TRUE(receiver->got.empty());
}

TEST_F(AnimTest, ScrubbedStateHoldsItsProgressAndATriggeredStatePlaysAfterIt) {
    auto* animator = MakeAnimator(false);
    for (float t : {0.1f, 0.4f, 0.6f, 0.3f}) {
        animator->Scrub("far", 0, t);
        world->RunFrames(1);
        EXPECT_NEAR(x(), t, 1e-5f);
    }
    // The steps 0.4 to 0.6 and 0.6 to 0.3 each cross 0.5, giving two hits. Landing on 0.1 first
    // does not fire the event at 0.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"hit", "hit"})) << "each pass over the event, both ways";
    world->RunFrames(30);
    EXPECT_NEAR(x(), 0.3f, 1e-5f) << "a scrubbed state does not run by itself";
    EXPECT_EQ(receiver->got.size(), 2u);

    animator->SetTrigger("animplay");
    // Seventy frames outlast the 60 of the clip, so move reaches its end and leaves x at 1 in
    // place of the scrubbed 0.3.
    world->RunFrames(70);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("move"));
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"hit", "hit", "start", "hit", "animend"}));
}

TEST_F(AnimTest, TriggerMovesFromAnyStateOnceAndConditionsMoveOn) {
    auto* animator = MakeAnimator(false);
    world->RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    animator->SetTrigger("animplay");
    world->RunFrames(30);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("move"));
    EXPECT_FALSE(animator->GetBool("animplay")) << "the transition consumes the trigger";
    // The transition takes effect in the first frame after the trigger is set, so all 30 frames
    // count towards the new state.
    EXPECT_NEAR(x(), 0.5f, 1e-5f);

    // Greater is strict: 2 against a limit of 2 keeps the state, and 3 moves it on.
    animator->SetInteger("level", 2);
    world->RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("move"));
    animator->SetInteger("level", 3);
    world->RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("far"));

    animator->SetTrigger("animplay");
    // Triggers are looked at when a frame runs, so one set and reset between frames causes no
    // transition.
    animator->ResetTrigger("animplay");
    world->RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("far"));
}

TEST_F(AnimTest, UnknownStatesAndParametersAreWarnedAbout) {
    auto* animator = MakeAnimator(false);
    animator->Play("nope");
    animator->SetBool("missing", true);
    animator->SetBool("level", true);
    // One warning for the unknown state, one for the unknown parameter and one for setting a bool
    // on level, which is an Int. None of the calls leaves idle.
    EXPECT_EQ(world->log.CountLevel(LogLevel::Warning), 3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimTest, UpperLayerBlendsByItsWeight) {
    auto controller = std::make_shared<AnimatorController>();
    auto still = std::make_shared<AnimationClip>("still", 1.f);
    still->SetCurve("", ClipProperty::LocalPosition(1), AnimationCurve::Constant(0, 1, 2));
    auto lifted = std::make_shared<AnimationClip>("lifted", 1.f);
    lifted->SetCurve("", ClipProperty::LocalPosition(1), AnimationCurve::Constant(0, 1, 4));
    controller->AddState(0, "base", still);
    int upper = controller->AddLayer("Upper", 0.5f);
    controller->AddState(upper, "lift", lifted);
    auto* animator = go->AddComponent<Animator>(controller);
    world->RunFrames(1);
    // The upper layer's 4 is blended over the base layer's 2 by weight 0.5: 2 + 0.5 x (4 - 2) = 3.
    // At weight 0 the base value is left. Constant curves keep the result independent of time.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 3);
    animator->SetLayerWeight(upper, 0);
    world->RunFrames(1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 2);
}

TEST_F(AnimTest, EulerCurveOnOneAxisKeepsTheOthersPastNinetyDegrees) {
    go->transform()->SetLocalEulerAngles({0, 30, 0});
    auto clip = std::make_shared<AnimationClip>("tilt", 1.f);
    // The curve drives x alone, up to 150. Beyond 90 degrees the same rotation can also be written
    // with other y and z angles, here 30, 210, 180, so reading the untouched axes back from the
    // rotation in each frame could change them.
    clip->SetCurve("Child", ClipProperty::LocalEulerAngles(0), AnimationCurve::Linear(0, 0, 1, 150));
    auto* child = GameObject::Create("Child", go->transform());
    child->transform()->SetLocalEulerAngles({0, 30, 0});
    auto* anim = go->AddComponent<Animation>();
    anim->clip = clip;
    world->RunFrames(90);
    // A quaternion and its negative stand for the same rotation, so the absolute dot product is
    // compared with 1.
    float dot = std::fabs(glm::dot(child->transform()->localRotation(), Quat::Euler(150, 30, 0)));
    EXPECT_NEAR(dot, 1, 1e-5f);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimTest, ClipDrivesBlendShapesAndMaterialFloatsOfAChild) {
    auto* body = GameObject::Create("Body", GameObject::Create("Rig", go->transform())->transform());
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->sharedMesh = Mesh::Primitive(PrimitiveKind::Box, Vec3::one);
    skin->sharedMesh->AddBlendShape("a");
    skin->sharedMesh->AddBlendShape("b");
    skin->SetSharedMaterials({std::make_shared<Material>(), std::make_shared<Material>()});
    // Kept before the clip runs, so the last check can tell the shared materials from the
    // renderer's own.
    auto shared = skin->sharedMaterials();
    auto clip = std::make_shared<AnimationClip>("melt", 1.f);
    clip->SetCurve("Rig/Body", ClipProperty::BlendShape(1), AnimationCurve::Linear(0, 0, 1, 100));
    clip->SetCurve("Rig/Body", ClipProperty::MaterialFloat("_Metallic", 1), AnimationCurve::Linear(0, 1, 1, 0));
    // No object has this path. The curve must be passed over without stopping the two that do have
    // a target.
    clip->SetCurve("Rig/Missing", ClipProperty::BlendShape(0), AnimationCurve::Constant(0, 1, 50));
    go->AddComponent<Animation>()->clip = clip;
    world->RunFrames(15);
    // Fifteen frames are a quarter of a second: the blend shape is at 25 of 100 and the float has
    // gone from 1 down to 0.75.
    EXPECT_NEAR(skin->GetBlendShapeWeight(1), 25, 1e-3f);
    EXPECT_EQ(skin->GetBlendShapeWeight(0), 0);
    EXPECT_NEAR(skin->materials()[1]->GetFloat("_Metallic"), 0.75f, 1e-5f);
    EXPECT_FALSE(shared[1]->HasProperty("_Metallic")) << "the renderer's own copy is animated";
}

TEST_F(AnimTest, LegacyPlayerRunsBackwardsAndStopsAtZero) {
    auto* anim = go->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(MoveClip(), "move");
    anim->Play("move");
    world->RunFrames(30);
    // Time stands at 0.5 when the direction turns. Going back fires hit again, then start at 0,
    // where the player stops; 45 frames are more than the 30 it needs.
    anim->operator[]("move").speed = -1;
    world->RunFrames(45);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(anim->operator[]("move").time, 0);
    EXPECT_FLOAT_EQ(x(), 0);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start", "hit", "hit", "start"}));
}

TEST_F(AnimTest, LegacyPlayerAtAVeryLargeSpeedEndsInOneFrameFiringEachEventOnce) {
    auto* anim = go->AddComponent<Animation>();
    anim->clip = MoveClip();
    (*anim)["move"].speed = 500;
    // At speed 500 one frame covers 500 / 60, about 8.3 seconds, far past the one-second end. The
    // time is held at the end, and no event repeats for the extra length.
    world->RunFrames(3);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"start", "hit", "animend"}));
    EXPECT_TRUE(anim->Play()) << "a finished clip plays again from its start";
    world->RunFrames(1);
    EXPECT_EQ(receiver->Count("animend"), 2);
}

TEST_F(AnimTest, LegacyPlayerSetToTheEndSampledAndStoppedHoldsTheEndPose) {
    auto* anim = go->AddComponent<Animation>();
    anim->clip = MoveClip();
    world->RunFrames(10);
    auto& state = (*anim)["move"];
    state.SetNormalizedTime(1);
    // Sample has to come before Stop: it writes the pose for the time just set, while Stop puts
    // the time back to 0 and leaves the pose alone. Setting the time by hand does not fire the end
    // event.
    anim->Sample();
    anim->Stop();
    EXPECT_FLOAT_EQ(x(), 1);
    world->RunFrames(5);
    EXPECT_FLOAT_EQ(x(), 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(state.time, 0);
    EXPECT_EQ(receiver->Count("animend"), 0);
    EXPECT_THROW((*anim)["absent"], NullReference);
}

TEST_F(AnimTest, LegacyLoopAndPingPongWrap) {
    auto* anim = go->AddComponent<Animation>();
    anim->clip = MoveClip();
    anim->wrapMode = WrapMode::PingPong;
    // After 1.25 seconds the player has turned round at 1 and is back at 0.75, so it has met the
    // event at 0.5 once.
    world->RunFrames(75);
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
    EXPECT_EQ(receiver->Count("hit"), 1);
    (*anim)["move"].wrapMode = WrapMode::Loop;
    // Under Loop the same 1.25 seconds read as 0.25. Half a second more gives 0.75 and passes the
    // middle event a second time.
    world->RunFrames(30);
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
    EXPECT_EQ(receiver->Count("hit"), 2);
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(AnimTest, EventWithoutReceiverIsWarnedAndHandlerFaultsAreContained) {
    auto* other = GameObject::Create("plain");
    auto clip = std::make_shared<AnimationClip>("c", 0.1f);
    clip->AddEvent(0.05f, "nobody");
    other->AddComponent<Animation>()->clip = clip;
    struct Faulty : Behaviour, AnimationEventReceiver {
        Faulty() {
            AddAnimationEventHandler("hit", [] { throw std::runtime_error("boom"); });
        }
    };
    // Sits beside the Receiver on the same object, so hit reaches a handler that throws. The clip
    // must still run to its end, which 61 frames allow for.
    go->AddComponent<Faulty>();
    go->AddComponent<Animation>()->clip = MoveClip();
    world->RunFrames(61);
    EXPECT_TRUE(world->log.Contains("'nobody' on 'plain' has no receiver"));
    EXPECT_TRUE(world->log.Contains("boom"));
    EXPECT_EQ(receiver->Count("animend"), 1) << "a faulty handler ends only its own call";
}

TEST_F(AnimTest, PlayersRunAgainAfterAnEngineRestart) {
    platform::Engine::Shutdown();
    platform::Engine::Init();
    // The fixture's own object and receiver belong to the engine that was shut down, so from here
    // on the test uses a new object.
    auto* fresh = GameObject::Create("fresh");
    fresh->AddComponent<Animation>()->clip = MoveClip();
    world->RunFrames(30);
    EXPECT_NEAR(fresh->transform()->localPosition().x, 0.5f, 1e-5f);
}

} // namespace
