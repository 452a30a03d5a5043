/*
 * Turns finger movement into clip speeds and fill values scaled by frame time. The functions keep
 * no state: callers pass in the previous speed or value and store the result, except ScrubTo and
 * HoldAtEnd, which write to the clip directly.
 */
#include "game/mechanics/shared/FingerClip.h"

#include <algorithm>

#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

using namespace platform;

namespace {
float FrameTime() {
    return static_cast<float>(Time::deltaTime);
}
} // namespace

float FingerClip::Speed(float scaled) {
    // Negative input gives 0, so dragging the wrong way stops the clip instead of rewinding it.
    return Mathf::Clamp(scaled, 0.0f, MaxSpeed);
}

float FingerClip::Scrub(float diffY, float c) {
    // With diffY 20, a 0.02 s frame and c 0.5 the factor is 0.2; diffY 100 would give 1 and is cut
    // to 0.4.
    return Speed(diffY * FrameTime() * c);
}

bool FingerClip::ScrubTo(AnimationState& clip, float diffY, float c, float m, double end) {
    float s = Scrub(diffY, c);
    if (s > 0 && PulseFrame(4))
        KUVO::HapticMngr::HapticMedium();
    clip.speed = s * m;
    return clip.normalizedTime() >= end;
}

float FingerClip::KeepLast(float last, bool held, float diffY, float c, float m) {
    if (!held)
        return 0;
    float s = diffY * FrameTime() * c;
    // `last` is returned as it is, because it already includes `m` from the call that produced it.
    return s > 0 ? std::min(s, MaxSpeed) * m : last;
}

float FingerClip::ADM7Squeeze(float last, bool held, float diffY) {
    if (!held)
        return 0;
    return diffY > 0 ? std::min(diffY * FrameTime(), 1.3f) : last;
}

float FingerClip::InWindows(double time, float speed, std::initializer_list<Window> windows, float fixed) {
    // Both ends of a window count as inside.
    for (const Window& w : windows)
        if (time >= w.from && time <= w.to)
            return fixed;
    return speed;
}

float FingerClip::Fill(float v, float target, float rate) {
    return v + (target - v) * Mathf::Clamp01(FrameTime() * rate);
}

float FingerClip::FillLinear(float v, float perSecond, float end) {
    return Mathf::MoveTowards(v, end, perSecond * FrameTime());
}

bool FingerClip::PulseFrame(int n) {
    return Time::frameCount % n == 0;
}

AnimationState& FingerClip::State(Animation& player) {
    if (!player.clip)
        throw NullReference("AnimationClip", player.gameObject()->name());
    return player[player.clip->name];
}

void FingerClip::HoldAtEnd(Animation& player) {
    auto& state = State(player);
    state.SetNormalizedTime(1);
    state.speed = 0;
    // Applies the end pose at once.
    player.Sample();
}
