/*
 * Checks easing curves as plain functions, then runs tweens, sequences and authored tween
 * components frame by frame against values worked out by hand. A frame lasts 1/60 s, so 30 frames
 * are half a second. A tween is created, configured through chained calls and advanced by the
 * world's frames; creation alone moves nothing unless From() is used. Handles stay usable after
 * their tween has ended but then do nothing. Running tweens share one registry, reached by id, by
 * target or as a total, and shutting the engine down empties it.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/tween/Easing.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TargetTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/VirtualTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

// Expected values at a quarter, half and three quarters of the way. The last two fields matter to
// the back and elastic rows; the elastic ones set amplitude 1 and period 0.3.
struct EaseCase {
    Ease ease;
    float at25, at50, at75;
    float overshootOrAmplitude = Easing::kDefaultOvershoot;
    float period = 0;
};

TEST(EasingTest, KnownValuesAtQuarters) {
    // The simple rows can be checked by hand: InQuad at 0.25 is 0.25 squared, 0.0625, and OutQuad
    // is its mirror, 1 - 0.75 squared, 0.4375. InBack drops below 0 and OutBack rises above 1,
    // which is how those curves overshoot.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        {Ease::InOutQuint, 0.015625f, 0.5f, 0.984375f},
        {Ease::OutSine, 0.3826834f, 0.7071068f, 0.9238795f},
        {Ease::InOutSine, 0.1464466f, 0.5f, 0.8535534f},
        {Ease::InExpo, 0.0055243f, 0.03125f, 0.1767767f},
        {Ease::InCirc, 0.0317542f, 0.1339746f, 0.3385622f},
        {Ease::InBack, -0.0641366f, -0.0876975f, 0.1825903f},
        {Ease::OutBack, 0.8174097f, 1.0876975f, 1.0641366f},
        {Ease::OutBounce, 0.4726563f, 0.765625f, 0.9726563f},
        {Ease::InBounce, 0.0273438f, 0.234375f, 0.5273438f},
        {Ease::OutElastic, 0.9116117f, 1.015625f, 1.0055243f, 1, 0.3f},
        {Ease::InElastic, -0.0055243f, -0.015625f, 0.0883883f, 1, 0.3f},
    };
    for (auto& c : cases) {
        const float at[] = {c.at25, c.at50, c.at75};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f * (i + 1), c.overshootOrAmplitude, c.period), at[i], 2e-6f)
                << "ease " << static_cast<int>(c.ease) << " at " << 0.25f * (i + 1);
    }
}

TEST(EasingTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so a new ease placed between these two is covered without a change
    // here. The argument 3 is the number of flashes for the flash kinds; it has to be odd, since
    // an even count would end at 0.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0, 3), 0, 1e-6f) << e;
        EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1, 3), 1, 1e-6f) << e;
    }
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1) << "elastic overshoots";
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.f / 3, 3), 1, 1e-5f) << "first of three flashes peaks";
    // With three flashes each part lasts a third, so 0.5 is the middle of the second part, half
    // way back down from the peak.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 3), 0.5f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 2), 0, 1e-6f) << "an even count ends at the start";
}

class TweenTest : public testing_support::WorldTest {
protected:
    // Declared before t, because members are initialised in order and t is read from this object.
    GameObject* go = GameObject::Create("target");
    Transform* t = go->transform();
    float x() const { return t->position().x; }
    // A linear float tween 0 -> 1 on `value`.
    Tween Value(float& value, float duration) {
        // Both lambdas hold a reference, so the variable must live as long as the tween runs.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.f, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, MoveRunsItsCourseWithCallbacksInOrder) {
    std::vector<std::string> calls;
    int updates = 0;
    Tween tween = DOMove(t, {10, 0, 0}, 1)
                      .SetEase(Ease::Linear)
                      .OnStart([&] { calls.push_back("start"); })
                      .OnUpdate([&] { ++updates; })
                      .OnStepComplete([&] { calls.push_back("step"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    EXPECT_EQ(x(), 0) << "nothing moves before the first advance";
    world->RunFrames(30);
    EXPECT_NEAR(x(), 5, 1e-4f);
    EXPECT_TRUE(tween.IsPlaying());
    world->RunFrames(30);
    // Compared exactly: the last frame must set the end value itself and not a rounded sum of
    // steps.
    EXPECT_EQ(x(), 10);
    // The final frame counts as an update too, so 60 frames give 60 calls.
    EXPECT_EQ(updates, 60);
    // The step of the last loop is reported before completion, and the kill comes last because a
    // finished tween is killed by default.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    tween.Restart();
    tween.Kill();
    EXPECT_EQ(calls.size(), 4u) << "a killed handle does nothing";
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    DOMoveX(t, 1, 1);
    world->RunFrames(30);
    // Half way, OutQuad gives 1 - 0.5 squared, which is 0.75.
    EXPECT_NEAR(x(), 0.75f, 1e-4f);
}

// The end field is the value left after the last loop.
struct LoopCase {
    LoopType type;
    int loops;
    float end;
};

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    // An even number of yoyo passes ends back at 0 and an odd one at 1. Incremental adds the
    // distance once per loop, so three loops reach 3.
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, 2, 1}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 1}, {LoopType::Incremental, 3, 3}};
    for (auto& c : cases) {
        float value = 0, midway = -1;
        int steps = 0;
        Tween tween = Value(value, 0.5f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        // 45 frames are 0.75 s, the middle of the second half-second loop. Restart and yoyo both
        // show 0.5 there and are told apart by their ends; incremental shows 1 + 0.5.
        world->RunFrames(45);
        midway = value;
        // The total of 1.75 s passes the longest row, three loops in 1.5 s, so the tween is over
        // before its variable goes out of scope.
        world->RunFrames(60);
        EXPECT_FLOAT_EQ(value, c.end) << static_cast<int>(c.type) << " x" << c.loops;
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tween.IsActive());
        float expectedMidway = c.type == LoopType::Yoyo ? 0.5f : c.type == LoopType::Incremental ? 1.5f : 0.5f;
        EXPECT_NEAR(midway, expectedMidway, 1e-4f) << static_cast<int>(c.type);
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingAndCannotBeCompleted) {
    float value = 0;
    Tween tween = Value(value, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 600 frames are 20 passes of 0.5 s, an even number, so the value is back at 0 here. A further
    // 15 frames bring it to 0.5 on the way up.
    world->RunFrames(600);
    tween.Complete();
    world->RunFrames(15);
    EXPECT_TRUE(tween.IsPlaying());
    // The tolerance is wider than elsewhere because 600 frames add up more rounding.
    EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, PunchesAndShakesEndExactlyAtTheStart) {
    using Make = std::function<Tween(Transform*)>;
    const std::vector<std::pair<const char*, Make>> cases = {
        {"punch position",
         [](Transform* t) {
             return DOPunchPosition(t, {0, 1, 0}, 0.5f);
         }},
        {"punch rotation",
         [](Transform* t) {
             return DOPunchRotation(t, {5, 0, 0}, 0.5f, 16, 19);
         }},
        {"punch scale",
         [](Transform* t) {
             return DOPunchScale(t, {0.3f, 0.3f, 0.3f}, 0.7f, 3, 0.5f);
         }},
        {"shake position", [](Transform* t) { return DOShakePosition(t, 0.6f, 2); }},
        {"shake rotation", [](Transform* t) { return DOShakeRotation(t, 0.3f, 2, 1, 0); }},
        {"shake scale",
         [](Transform* t) {
             return DOShakeScale(t, 0.4f, {0.2f, 0.5f, 0}, 30, 180, false);
         }},
    };
    // A start away from zero in every component, so a tween that returned to the origin or to unit
    // scale would be noticed.
    const Vector3 position{1.25f, -3.5f, 0.125f}, scale{1.5f, 0.75f, 2};
    const Quaternion rotation = Quat::Euler(10, 200, 30);
    for (auto& [what, make] : cases) {
        t->SetLocalPosition(position);
        t->SetLocalRotation(rotation);
        t->SetLocalScale(scale);
        Tween tween = make(t);
        // Without this flag a tween that did nothing would pass the checks on the final pose.
        bool moved = false;
        // 60 frames are 1 s, more than the longest row's 0.7 s; the limit stops the loop if a
        // tween does not end.
        for (int i = 0; i < 60 && tween.IsActive(); ++i) {
            world->RunFrames(1);
            moved = moved || t->localPosition() != position || t->localScale() != scale ||
                    std::fabs(glm::dot(t->localRotation(), rotation)) < 0.99999f;
        }
        EXPECT_TRUE(moved) << what;
        EXPECT_FALSE(tween.IsActive()) << what;
        EXPECT_EQ(t->localPosition(), position) << what;
        EXPECT_EQ(t->localScale(), scale) << what;
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared with 1.
        EXPECT_NEAR(std::fabs(glm::dot(t->localRotation(), rotation)), 1, 1e-6f) << what;
    }
}

TEST_F(TweenTest, KillPauseAndPlayByIdAndByTarget) {
    auto* other = GameObject::Create("other")->transform();
    int kills = 0;
    // Ids can be texts or numbers; the third tween has none and must stay untouched by the calls
    // that go by id.
    DOMoveX(t, 10, 1).SetId("slide").OnKill([&] { ++kills; });
    Tween scale = DOScale(other, 2, 1).SetId(7);
    DOMoveX(other, 10, 1);
    world->RunFrames(10);

    EXPECT_EQ(Tweens::Kill("slide"), 1);
    EXPECT_EQ(kills, 1);
    // Kill leaves the object where it was, without a jump to the end value.
    float stopped = x();
    EXPECT_EQ(Tweens::Pause(7), 1);
    // A paused tween does not count as tweening, though it still exists and can be played again.
    EXPECT_FALSE(Tweens::IsTweening(7));
    Vector3 paused = other->localScale();
    world->RunFrames(10);
    EXPECT_EQ(x(), stopped);
    EXPECT_EQ(other->localScale(), paused);
    EXPECT_EQ(Tweens::Play(7), 1);
    EXPECT_TRUE(scale.IsPlaying());

    // The scale and the unnamed move share this target. With true they jump to their end values
    // before they are removed.
    EXPECT_EQ(DOKill(other, true), 2) << "both tweens of the target, completed";
    EXPECT_EQ(other->localScale(), Vector3(2));
    EXPECT_EQ(other->position().x, 10);
    EXPECT_EQ(DOKill(other), 0);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    int calls = 0;
    Tween move =
        DOMove(t, {5, 5, 5}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    float marker = 0;
    Sequence seq = Tweens::Sequence();
    // The scale belongs to the object about to be destroyed while the callback does not, so the
    // two parts must fare differently.
    seq.Append(DOScale(t, 3, 0.5f)).AppendCallback([&] { marker = 1; });
    world->RunFrames(10);
    Destroy(go);
    world->RunFrames(1);
    // Taken after the frame in which the object goes, so calls made during that frame are left
    // open; from here on there must be none.
    int before = calls;
    world->RunFrames(60);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(marker, 1) << "the sequence goes on without its dead part";
    EXPECT_EQ(world->log.CountLevel(LogLevel::Error), 0);
    // A target that dies later ends its tween quietly, but a null target is refused when the tween
    // is made.
    EXPECT_THROW(DOMove(nullptr, {}, 1), NullReference);
}

TEST_F(TweenTest, SequenceTimingWithJoinInsertCallbacksAndIntervals) {
    std::vector<std::pair<std::string, long>> fired;
    // Makes a callback that notes a name and the current frame. The name is captured by copy,
    // because the callback outlives this call.
    auto mark = [&](std::string what) { return [&fired, what] { fired.emplace_back(what, Time::frameCount); }; };
    Sequence seq = Tweens::Sequence();
    // Before the prepended interval, the moves in x run from 0 to 0.5 s and 0.5 to 1 s. Join
    // starts the scale with the latest appended move, at 0.5 s, and Insert places the z move at
    // 0.25 s. The callbacks fall at 1 s and 1.5 s. PrependInterval then shifts everything by 0.5
    // s, to frames 90 and 120, for a length of 2 s.
    seq.Append(DOMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(DOMoveX(t, 2, 0.5f).SetEase(Ease::Linear))
        .Join(DOScale(t, 2, 0.25f).SetEase(Ease::Linear))
        .Insert(0.25f, DOMoveZ(t, 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(mark("callback"))
        .AppendInterval(0.5f)
        .AppendCallback(mark("after interval"))
        .PrependInterval(0.5f)
        .OnComplete(mark("complete"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2);

    world->RunFrames(30);
    EXPECT_EQ(t->position(), Vec3::zero) << "the prepended interval";
    // One second in, the shifted timeline is at 0.5 s: the first move is done, and the z move,
    // begun at 0.25 s, is half way.
    world->RunFrames(30);
    EXPECT_NEAR(x(), 1, 1e-4f);
    EXPECT_NEAR(t->position().z, 0.5f, 1e-4f);
    world->RunFrames(15);
    EXPECT_NEAR(x(), 1.5f, 1e-4f) << "the second move starts where the first ended";
    EXPECT_NEAR(t->localScale().x, 2, 1e-4f);
    world->RunFrames(60);
    // The last callback and the completion share frame 120, with the callback first.
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, long>>{
                         {"callback", 90}, {"after interval", 120}, {"complete", 120}}));
    EXPECT_EQ(x(), 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, NestedSequenceAndRestartRewindsToTheStart) {
    Sequence inner = Tweens::Sequence();
    inner.Append(DOMoveX(t, 4, 0.5f)).Append(DOMoveY(t, 4, 0.5f));
    int loops = 0;
    Sequence outer = Tweens::Sequence();
    // A pass is 0.25 s of waiting plus 1 s of the inner sequence, so two passes take 2.5 s.
    outer.AppendInterval(0.25f).Append(inner).SetLoops(2).SetAutoKill(false).OnStepComplete([&] { ++loops; });
    world->RunFrames(60);
    // At 1 s the inner sequence is at 0.75 s, half way through its y move. The default ease gives
    // 0.75 there, and 0.75 of 4 is 3.
    EXPECT_NEAR(t->position().y, 3, 1e-4f) << "the inner sequence half way, in its second tween";
    EXPECT_EQ(t->position().x, 4);
    // 1.75 s in all is 0.5 s into the second pass and 0.25 s into the x move, which again gives 3.
    world->RunFrames(45);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(t->position().y, 0) << "the second pass rewound the inner sequence";
    EXPECT_NEAR(t->position().x, 3, 1e-4f);
    world->RunFrames(90);
    EXPECT_EQ(t->position(), Vector3(4, 4, 0));
    EXPECT_TRUE(outer.IsActive());
    outer.Restart();
    // Restart puts the object back at once, without waiting for a frame.
    EXPECT_EQ(t->position(), Vec3::zero);
    world->RunFrames(200);
    // The count goes on from the first run: two passes before the restart and two after it.
    EXPECT_EQ(loops, 4);
    EXPECT_EQ(t->position(), Vector3(4, 4, 0));
}

TEST_F(TweenTest, DelayWithFromJumpsAtOnceAndWaits) {
    t->SetPosition({1, 0, 0});
    // From() swaps the ends: 10 becomes the start and the current 1 the goal. The jump happens
    // immediately, although the motion waits for the delay.
    DOMoveX(t, 10, 1).SetEase(Ease::Linear).From().SetDelay(0.5f);
    EXPECT_EQ(x(), 10);
    world->RunFrames(30);
    EXPECT_EQ(x(), 10);
    world->RunFrames(30);
    // Half a second after the delay the value is midway between 10 and 1.
    EXPECT_NEAR(x(), 5.5f, 1e-4f);
    world->RunFrames(30);
    EXPECT_EQ(x(), 1);

    // With true, both ends are taken as offsets from the current (1, 0, 0): the start becomes (4,
    // 3, 3), and the goal of zero becomes (1, 0, 0).
    DOLocalMove(t, {0, 0, 0}, 0.5f).From(Vector3(3, 3, 3), true);
    EXPECT_EQ(t->localPosition(), Vector3(4, 3, 3));
    world->RunFrames(30);
    EXPECT_EQ(t->localPosition(), Vector3(1, 0, 0));
    DOMoveY(t, 2, 0.5f).SetRelative();
    // A Vector3 start does not fit a tween of int; it is reported in the log and does not throw.
    Tweens::To<int>([] { return 0; }, [](int) {}, 1, 1).From(Vector3(1, 1, 1));
    world->RunFrames(30);
    EXPECT_EQ(t->position().y, 2);
    EXPECT_EQ(world->log.Count("not of the tweened kind"), 1);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    Time::timeScale = 0;
    float scaled = 0, unscaled = 0;
    bool realDelay = false, gameDelay = false;
    Value(scaled, 1);
    // SetUpdate(true) puts this tween on unscaled time, so it runs while the game stands still.
    Value(unscaled, 1).SetUpdate(true);
    // Delayed calls ignore the time scale by default; the final false of the next one ties it to
    // game time.
    VirtualTween::DelayedCall(0.5f, [&] { realDelay = true; });
    VirtualTween::DelayedCall(
        0.5f, [&] { gameDelay = true; }, false);
    world->RunFrames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    EXPECT_TRUE(realDelay);
    EXPECT_FALSE(gameDelay);
    Time::timeScale = 2;
    // 15 frames at double speed are 0.5 s of game time, which is exactly the delay and half of the
    // scaled tween.
    world->RunFrames(15);
    EXPECT_TRUE(gameDelay);
    EXPECT_NEAR(scaled, 0.5f, 1e-4f);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsOnTheNextFrame) {
    std::vector<float> seen;
    float value = 0;
    // 0.1 s ends on frame 6. The tween made there must not advance within that frame, or it would
    // have reported a value already.
    Value(value, 0.1f).OnComplete([&] {
        VirtualTween::Float(0, 1, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    });
    world->RunFrames(6);
    EXPECT_TRUE(seen.empty());
    world->RunFrames(1);
    ASSERT_EQ(seen.size(), 1u);
    // One frame of a one-second tween from 0 to 1.
    EXPECT_NEAR(seen[0], 1.f / 60, 1e-5f);
}

TEST_F(TweenTest, RotateModes) {
    auto y = [this] { return t->eulerAngles().y; };
    t->SetEulerAngles({0, 10, 0});
    DORotate(t, {0, 280, 0}, 1).SetEase(Ease::Linear);
    world->RunFrames(30);
    // From 10 to 280 is 270 degrees forward or 90 back. The default mode goes back, so half way it
    // stands at 10 - 45, which reads as 325.
    EXPECT_NEAR(y(), 325, 1e-3f) << "the short way round, through 0";
    world->RunFrames(30);
    EXPECT_NEAR(y(), 280, 1e-3f);

    t->SetEulerAngles({0, 0, 0});
    // FastBeyond360 keeps full turns: a quarter of 720 is 180, whereas the default mode would have
    // nothing to turn.
    DORotate(t, {0, 720, 0}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world->RunFrames(15);
    EXPECT_NEAR(y(), 180, 1e-3f) << "two full turns";

    // Lets the two turns finish, so that they do not write over the next pose.
    world->RunFrames(45);
    t->SetEulerAngles({90, 0, 0});
    DORotate(t, {0, 0, 90}, 0.5f, RotateMode::WorldAxisAdd);
    world->RunFrames(30);
    // An added turn about the world axis goes on the left of the product; on the right it would
    // turn about the object's own axis.
    EXPECT_NEAR(std::fabs(glm::dot(t->rotation(), Quat::Euler(0, 0, 90) * Quat::Euler(90, 0, 0))), 1, 1e-5f);

    DOLocalRotateQuaternion(t, Quat::Euler(0, 45, 0), 0.5f);
    world->RunFrames(30);
    EXPECT_NEAR(std::fabs(glm::dot(t->localRotation(), Quat::Euler(0, 45, 0))), 1, 1e-5f);
}

TEST_F(TweenTest, SpeedBasedCurveEaseAndRestartWithoutAutoKill) {
    // In speed mode the duration argument is read as units per second: 10 units at 5 a second take
    // 2 s.
    Tween speed = DOMoveX(t, 10, 5).SetSpeedBased().SetEase(Ease::Linear);
    world->RunFrames(60);
    EXPECT_NEAR(x(), 5, 1e-3f);
    EXPECT_FLOAT_EQ(speed.Duration(), 2);

    float value = 0;
    // The curve spans 2 s and the tween 1 s. The curve is stretched to fit, so at 0.25 s it is
    // read at 0.5, which gives 0.25.
    Tween curved = Value(value, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 1)).SetAutoKill(false);
    world->RunFrames(15);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    world->RunFrames(60);
    // Without auto-kill the tween stays after its end, both active and complete, and can be
    // restarted.
    EXPECT_TRUE(curved.IsActive());
    EXPECT_TRUE(curved.IsComplete());
    curved.Restart();
    EXPECT_EQ(value, 0);
    world->RunFrames(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, FaultyCallbackEndsOnlyItself) {
    bool completed = false;
    float value = 0;
    Value(value, 0.1f).OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete([&] { completed = true; });
    world->RunFrames(10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(value, 1);
    // Six frames make 0.1 s, and the callback throws on each of them without stopping the tween.
    EXPECT_EQ(world->log.Count("bad update"), 6);
}

TEST_F(TweenTest, RenderAndInterfaceTargetsReachTheirEnds) {
    auto* ui = GameObject::CreateUI("panel");
    auto* image = ui->AddComponent<Image>();
    auto* group = ui->AddComponent<CanvasGroup>();
    auto* text = GameObject::CreateUI("label", ui->transform())->AddComponent<Text>();
    auto* rect = static_cast<RectTransform*>(ui->transform());
    auto* camera = go->AddComponent<Camera>();
    auto material = std::make_shared<Material>();
    // Starts away from the goal of 0, so the tween below has something to change.
    material->SetFloat("_Metallic", 1);
    const Color tint{0.25f, 0.5f, 0.75f, 1};

    DOColor(image, tint, 0.5f);
    DOFade(text, 0.25f, 0.5f);
    DOFade(group, 0, 0.5f);
    DOFillAmount(image, 0.5f, 0.5f);
    DOAnchorPos(rect, {10, 20}, 0.5f);
    // The delay makes this start when the move above has ended; running together, both would write
    // y. It also sets the length of the run: 0.5 s plus 0.25 s is 45 frames.
    DOAnchorPosY(rect, -5, 0.25f).SetDelay(0.5f);
    DOFieldOfView(camera, 40, 0.5f);
    DOColor(material, tint, "_EmissionColor", 0.5f);
    DOFade(material, 0.5f, 0.5f);
    DOFloat(material, 0, "_Metallic", 0.5f);
    world->RunFrames(45);

    EXPECT_EQ(image->color, tint);
    // A fade changes alpha and leaves the other three components alone.
    EXPECT_EQ(text->color, (Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(image->fillAmount(), 0.5f);
    EXPECT_EQ(rect->anchoredPosition, Vector2(10, -5));
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(material->GetColor("_EmissionColor"), tint);
    EXPECT_EQ(material->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(material->GetFloat("_Metallic"), 0);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    DOColor(material, tint, 1);
    // A material's tweens are found through its raw pointer.
    EXPECT_EQ(DOKill(material.get()), 1);
    DOColor(material, Color::black(), 1);
    // The test gives up its reference while the tween is still running. The tween must not keep
    // the material alive.
    material.reset();
    world->RunFrames(2);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0) << "a material nobody holds ends its tween";
    EXPECT_THROW(DOColor(MaterialRef(), tint, 1), NullReference);
    EXPECT_THROW(DOFade(static_cast<CanvasGroup*>(nullptr), 0, 1), NullReference);
}

TEST_F(TweenTest, AuthoredTweensPlayPauseRestartAndKillById) {
    using Type = TweenAnimation::AnimationType;
    auto* intro = go->AddComponent<TweenAnimation>();
    intro->animationType = Type::LocalMove;
    intro->endValueV3 = {2, 0, 0};
    intro->duration = 0.5f;
    intro->id = "intro";
    // The first component waits for a call, while the second starts by itself and repeats without
    // end.
    intro->autoPlay = false;
    intro->restartOnEnable = true;
    auto* pulse = go->AddComponent<TweenAnimation>();
    pulse->animationType = Type::Scale;
    pulse->endValueV3 = {2, 2, 2};
    pulse->duration = 0.25f;
    pulse->loops = -1;
    pulse->loopType = LoopType::Yoyo;
    pulse->id = "pulse";
    world->RunFrames(10);
    EXPECT_EQ(x(), 0) << "not auto-played";
    EXPECT_GT(t->localScale().x, 1);

    // The call goes through one component, but the id decides which tween plays.
    intro->DOPlayById("intro");
    world->RunFrames(30);
    EXPECT_EQ(x(), 2);
    EXPECT_FALSE(intro->tween().IsActive()) << "auto-killed at its end";

    pulse->DOPauseAllById("pulse");
    Vector3 paused = t->localScale();
    world->RunFrames(5);
    EXPECT_EQ(t->localScale(), paused);

    // Puts the object back, so that reaching 2 again shows a new run and not the old end value.
    t->SetLocalPosition({0, 0, 0});
    intro->DORestartById("intro");
    world->RunFrames(30);
    EXPECT_EQ(x(), 2) << "made again after it was killed";

    go->SetActive(false);
    t->SetLocalPosition({0, 0, 0});
    go->SetActive(true);
    // Half of the 0.5 s, so the intro is still unfinished when the target's tweens are counted
    // below.
    world->RunFrames(15);
    EXPECT_GT(x(), 0) << "restarted when the object came back";
    // These are the unfinished intro and the endless pulse.
    EXPECT_EQ(DOKill(t), 2) << "authored tweens have the transform as target";
    // The tween is already gone by now, and killing it again by id must do no harm.
    pulse->DOKillAllById("pulse");
    EXPECT_FALSE(pulse->tween().IsActive());
}

TEST_F(TweenTest, ShutdownKillsEveryTweenAndTweensRunAfterARestart) {
    Tween before = DOMoveX(t, 1, 1);
    Engine::Shutdown();
    Engine::Init();
    EXPECT_FALSE(before.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    // The restarted engine gets an object of its own; the fixture's object belongs to the engine
    // that was shut down.
    auto* fresh = GameObject::Create("fresh")->transform();
    DOMoveX(fresh, 1, 0.5f);
    world->RunFrames(30);
    EXPECT_EQ(fresh->position().x, 1);
}

} // namespace
