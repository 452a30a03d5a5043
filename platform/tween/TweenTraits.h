/*
 * Gives tweens one set of operations over different value kinds: Change turns start and end into a
 * difference, Evaluate applies a fraction of it, and Distance measures its size. Evaluate at f = 1
 * must land on the end that Change was given, so the two have to be altered together.
 */
#pragma once

#include <cmath>
#include <optional>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenValue.h"

namespace platform {

// The arithmetic a property tween needs from its value kind: float, int, Vector2, Vector3, Color
// and Quaternion (whose change is a rotation, its relative end a rotation applied after the start).
template <class T> struct TweenTraits {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& start, const T& end) { return end - start; }
    static T Evaluate(const T& start, const T& change, float f) { return start + change * f; }
    static float Distance(const T& change) {
        if constexpr (std::is_same_v<T, float>)
            return std::fabs(change);
        else if constexpr (std::is_same_v<T, Color>)
            return std::sqrt(change.r * change.r + change.g * change.g + change.b * change.b + change.a * change.a);
        else
            return glm::length(change);
    }
    // A value of another kind yields nullopt rather than a conversion.
    static std::optional<T> From(const TweenValue& v) {
        if (auto* p = std::get_if<T>(&v))
            return *p;
        return std::nullopt;
    }
};

template <> struct TweenTraits<int> {
    static int Add(int a, int b) { return a + b; }
    static int Change(int start, int end) { return end - start; }
    static int Evaluate(int start, int change, float f) {
        // Rounds to the nearest int, halves away from zero: start 0, change 3, f = 0.5 gives 1.5
        // and so 2.
        return static_cast<int>(std::lround(static_cast<float>(start) + static_cast<float>(change) * f));
    }
    static float Distance(int change) { return static_cast<float>(std::abs(change)); }
    static std::optional<int> From(const TweenValue& v) {
        if (auto* p = std::get_if<float>(&v))
            return static_cast<int>(std::lround(*p));
        return std::nullopt;
    }
};

template <> struct TweenTraits<Quaternion> {
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    // Multiplication order matters: start * (inverse(start) * end) gives back end, which is the
    // order Evaluate uses.
    static Quaternion Change(const Quaternion& start, const Quaternion& end) { return glm::inverse(start) * end; }
    static Quaternion Evaluate(const Quaternion& start, const Quaternion& change, float f) {
        return glm::normalize(start * glm::slerp(Quat::identity, change, f));
    }
    static float Distance(const Quaternion& change) {
        // w is the cosine of half the angle, so a 90 degree turn has w near 0.707 and gives 2 *
        // 45. The absolute value treats q and -q as the same rotation, and the clamp stops
        // rounding above 1 from making acos return NaN.
        return 2 * std::acos(std::clamp(std::fabs(change.w), 0.f, 1.f)) * Mathf::Rad2Deg;
    }
    static std::optional<Quaternion> From(const TweenValue& v) {
        // The vector is read as Euler angles.
        if (auto* p = std::get_if<Vector3>(&v))
            return Quat::Euler(*p);
        return std::nullopt;
    }
};

} // namespace platform
