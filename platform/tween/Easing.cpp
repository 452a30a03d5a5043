/*
 * Turns a tween's progress from 0 to 1 into an eased value. Evaluate clamps the progress and picks
 * the curve; the power curves use the small helpers, while bounce, elastic and flash have
 * functions of their own. Its overshoot argument changes meaning with the family: overshoot for
 * Back, amplitude for Elastic, number of flashes for Flash. Back and Elastic results can leave the
 * range 0 to 1.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kPi = 3.14159265358979f;

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// In, out and in-out of the power curves t^n.
float InPow(float t, int n) {
    return Pow(t, n);
}
// The in curve turned half round: t = 0.5 with n = 2 gives 1 - 0.25 = 0.75.
float OutPow(float t, int n) {
    return 1 - Pow(1 - t, n);
}
// Each half runs its curve at double speed and half height. With n = 2, t = 0.25 gives 0.25 / 2 =
// 0.125 and t = 0.75 gives 0.5 + 0.75 / 2 = 0.875.
float InOutPow(float t, int n) {
    return t < 0.5f ? InPow(2 * t, n) / 2 : 0.5f + OutPow(2 * t - 1, n) / 2;
}
} // namespace

float Easing::OutBounce(float t) {
    // n is d squared, so the first arc reaches exactly 1 at t = 1 / d. The later arcs shift t to
    // their own middle and add their lowest value, 0.75 for the second, so that neighbouring arcs
    // meet at 1.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Easing::Elastic(Ease ease, float t, float amplitude, float period) {
    // The ends are returned exactly, because the damped sine only comes close to 0 and 1 there.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    float p = period != 0 ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
    float a = amplitude, s;
    // asin(1 / a) needs a to be at least 1. A smaller amplitude is raised to 1, for which the
    // formula below would give the same shift, p / 4.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / (2 * kPi) * std::asin(1 / a);
    }
    auto sine = [&](float x) { return std::sin((x - s) * 2 * kPi / p); };
    switch (ease) {
    case Ease::InElastic:
        return -a * std::pow(2.f, 10 * (t - 1)) * sine(t - 1);
    case Ease::OutElastic:
        return a * std::pow(2.f, -10 * t) * sine(t) + 1;
    default: {
        // u runs from -1 to 1, and both halves give 0.5 at u = 0, so they join without a jump.
        float u = 2 * t - 1;
        if (u < 0)
            return -0.5f * a * std::pow(2.f, 10 * u) * sine(u);
        return 0.5f * a * std::pow(2.f, -10 * u) * sine(u) + 1;
    }
    }
}

// Splits the progress into n legs that alternately rise and fall. With n = 4, t = 0.3125 gives s =
// 1.25, so leg 1 at f = 0.25; odd legs fall, and without shaping the result is 0.75. At t = 1 an
// even n ends at 0 and an odd n at 1.
float Easing::Flash(float t, float flashes, Ease shape) {
    int n = std::max(1, static_cast<int>(std::lround(flashes)));
    float s = t * static_cast<float>(n);
    float k = std::min(std::floor(s), static_cast<float>(n));
    float f = s - k;
    switch (shape) {
    case Ease::InFlash:
        f = f * f;
        break;
    case Ease::OutFlash:
        f = 1 - (1 - f) * (1 - f);
        break;
    case Ease::InOutFlash:
        f = InOutPow(f, 2);
        break;
    default:
        break;
    }
    return static_cast<int>(k) % 2 == 0 ? f : 1 - f;
}

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Keeps the square roots of the circular curves off negative numbers and lets the exponential
    // ones test for exactly 0 and 1.
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // The power at t = 0 is 2^-10, about 0.001, so the start is given as an exact 0.
        return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
    case Ease::OutExpo:
        return t == 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        return t < 0.5f ? 0.5f * std::pow(2.f, 20 * t - 10) : 1 - 0.5f * std::pow(2.f, -20 * t + 10);
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t, overshoot, period);
    case Ease::InBack:
        // Dips below 0 before rising: overshoot 1.7 at t = 0.5 gives 0.25 * (1.35 - 1.7) =
        // -0.0875.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack: {
        float u = t - 1;
        return u * u * ((overshoot + 1) * u + overshoot) + 1;
    }
    case Ease::InOutBack: {
        float s = overshoot * 1.525f, u = 2 * t;
        if (u < 1)
            return 0.5f * u * u * ((s + 1) * u - s);
        // Moves the second half to -1 to 0, where the curve starts at 0.5 and ends at 1.
        u -= 2;
        return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return Flash(t, overshoot, ease);
    }
    // Reached only by a value outside the enum, which is then treated as linear.
    return t;
}

} // namespace platform
