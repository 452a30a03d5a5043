/*
 * Blends transforms toward a pose by moving a share of the remaining gap each frame. The timed
 * routines read the mover's current pose, mix it with the target and write it back in the same
 * space, so other code moving the object meanwhile shifts the path. The single-frame forms keep no
 * state and rely on being called every frame.
 */
#include "game/mechanics/shared/PoseBlend.h"

#include "platform/base/Time.h"

using namespace platform;

namespace {

void Place(Transform& t, const PoseBlend::Pose& pose, PoseBlend::Space space) {
    if (space == PoseBlend::Space::World) {
        t.SetPosition(pose.position);
        t.SetRotation(pose.rotation);
    } else {
        t.SetLocalPosition(pose.position);
        t.SetLocalRotation(pose.rotation);
    }
}

Quaternion Turned(const Quaternion& from, const Quaternion& to, float k, PoseBlend::Turn turn) {
    switch (turn) {
    case PoseBlend::Turn::Slerp:
        return Quat::Slerp(from, to, k);
    case PoseBlend::Turn::Euler:
        // Each angle runs straight between its two numbers, not the short way round: reported
        // angles of 350 and 10 give 180 at k = 0.5.
        return Quat::Euler(Vec3::Lerp(Quat::EulerAngles(from), Quat::EulerAngles(to), k));
    case PoseBlend::Turn::None:
        break;
    }
    return from;
}

} // namespace

float PoseBlend::FrameFactor(float rate) {
    // At rate 10, a 0.02 s frame gives 0.2, leaving 0.8 of the gap; a 0.1 s frame or longer gives
    // 1 and lands on the target.
    return Mathf::Clamp01(static_cast<float>(Time::deltaTime) * rate);
}

PoseBlend::Pose PoseBlend::Of(const Transform& t, Space space) {
    if (space == Space::World)
        return {t.position(), t.rotation()};
    return {t.localPosition(), t.localRotation()};
}

Routine PoseBlend::MoveTo(Ref<Transform> mover, Pose target, Settings settings, std::function<void()> eachFrame,
                          std::function<void()> then) {
    return MoveTo(
        std::move(mover), [target] { return target; }, settings, std::move(eachFrame), std::move(then));
}

Routine PoseBlend::MoveTo(Ref<Transform> mover, std::function<Pose()> target, Settings settings,
                          std::function<void()> eachFrame, std::function<void()> then) {
    if (settings.waitBefore > 0)
        co_await WaitForSeconds{settings.waitBefore};
    double timer = 0;
    // Tested before the frame's time is added, so a duration of 0 still blends once.
    while (timer <= settings.duration) {
        // The mover may be destroyed while the routine is suspended; `then` is skipped in that
        // case.
        if (!mover)
            co_return;
        timer += Time::deltaTime;
        float k = FrameFactor(settings.rate);
        Pose now = Of(*mover, settings.space);
        Pose to = target();
        Place(*mover, {Vec3::Lerp(now.position, to.position, k), Turned(now.rotation, to.rotation, k, settings.turn)},
              settings.space);
        if (eachFrame)
            eachFrame();
        co_await NextFrame{};
    }
    if (!mover)
        co_return;
    // Shares of a shrinking gap usually stop short, so this closes the rest; `eachFrame` does not
    // run for it.
    if (settings.snap) {
        Pose to = target();
        if (settings.turn == Turn::None)
            to.rotation = Of(*mover, settings.space).rotation;
        Place(*mover, to, settings.space);
    }
    if (settings.waitAfter > 0)
        co_await WaitForSeconds{settings.waitAfter};
    if (then)
        then();
}

void PoseBlend::Follow(Transform& follower, const Transform& anchor, float rate) {
    float k = FrameFactor(rate);
    follower.SetPosition(Vec3::Lerp(follower.position(), anchor.position(), k));
    // A forward vector carries no roll, so the anchor's roll is not copied.
    follower.SetForward(Vec3::Lerp(follower.forward(), anchor.forward(), k));
}

void PoseBlend::Toward(Transform& t, const Transform& target, float rate) {
    t.SetPosition(Vec3::Lerp(t.position(), target.position(), FrameFactor(rate)));
    t.SetRotation(Quat::Slerp(t.rotation(), target.rotation(), static_cast<float>(Time::deltaTime) * rate));
}
