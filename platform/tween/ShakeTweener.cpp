/*
 * Moves a vector or a rotation through a list of offsets around its start value. The static
 * methods make the list, with zero as its last entry; Startup captures the start, and ApplyAt
 * finds the segment for the position, blends two neighbouring offsets and hands the result to
 * Write. Offsets are applied to the captured start, not to the current value, so they do not add
 * up.
 */
#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"

namespace platform {

namespace {

int Segments(float duration, int vibrato) {
    // At least two: one real offset and the closing zero. This also keeps the n - 1 in the fade
    // divisions above zero. The product is cut down, so 10 swings a second over 0.55 seconds give
    // 5 segments.
    return std::max(2, static_cast<int>(vibrato * duration));
}

// A unit vector at right angles to `v`.
Vector3 Perpendicular(const Vector3& v) {
    // The cross product of parallel vectors is zero and cannot be normalized, so a vector close to
    // the x axis is crossed with up instead.
    Vector3 other = std::fabs(v.x) < 0.9f ? Vec3::right : Vec3::up;
    return glm::normalize(glm::cross(v, other));
}

} // namespace

ShakeTweener::ShakeTweener(VectorGetter getter, VectorSetter setter, std::vector<Vector3> offsets, float duration)
    : TweenCore(duration), property_(Property::Vector), vectorGetter_(std::move(getter)),
      vectorSetter_(std::move(setter)), offsets_(std::move(offsets)) {}

ShakeTweener::ShakeTweener(RotationGetter getter, RotationSetter setter, std::vector<Vector3> offsets, float duration)
    : TweenCore(duration), property_(Property::Rotation), rotationGetter_(std::move(getter)),
      rotationSetter_(std::move(setter)), offsets_(std::move(offsets)) {}

std::vector<Vector3> ShakeTweener::PunchOffsets(const Vector3& direction, float duration, int vibrato,
                                                float elasticity) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    int n = Segments(duration, vibrato);
    std::vector<Vector3> out(n, Vec3::zero);
    for (int i = 0; i < n - 1; ++i) {
        float fade = 1 - static_cast<float>(i) / static_cast<float>(n - 1);
        // With 5 segments and elasticity 0.5 the offsets are 1, -0.375, 0.5, -0.125 and 0 times
        // direction.
        out[i] = (i % 2 == 0 ? direction : -direction * elasticity) * fade;
    }
    return out;
}

std::vector<Vector3> ShakeTweener::ShakeOffsets(const Vector3& strength, float duration, int vibrato, float randomness,
                                                bool fadeOut) {
    int n = Segments(duration, vibrato);
    std::vector<Vector3> out(n, Vec3::zero);
    Vector3 dir = Random::onUnitSphere();
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) {
            Vector3 axis = Perpendicular(dir);
            // The tilt axis is spun around dir at random, so the turn away from the exact reverse
            // can go to any side. A randomness of 0 gives plain back and forth along one line.
            axis = Quat::AngleAxis(Random::Range(0.f, 360.f), dir) * axis;
            dir = Quat::AngleAxis(Random::Range(-randomness, randomness), axis) * -dir;
        }
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n - 1) : 1;
        out[i] = dir * strength * fade;
    }
    return out;
}

void ShakeTweener::Startup() {
    if (property_ == Property::Vector)
        startVector_ = vectorGetter_();
    else
        startRotation_ = rotationGetter_();
}

void ShakeTweener::Write(const Vector3& offset) {
    if (property_ == Property::Vector)
        vectorSetter_(startVector_ + offset);
    else
        rotationSetter_(startRotation_ * Quat::Euler(offset));
}

void ShakeTweener::ApplyAt(double position, int) {
    int n = static_cast<int>(offsets_.size());
    // The end writes the captured start itself, free of rounding. This also covers a zero duration
    // and an empty list, which would divide by zero below.
    if (duration <= 0 || position >= duration || n == 0) {
        if (property_ == Property::Vector)
            vectorSetter_(startVector_);
        else
            rotationSetter_(startRotation_);
        return;
    }
    double segment = static_cast<double>(duration) / n;
    // With 4 segments over 2 seconds, position 1.25 lies in segment 2 at local 0.5, halfway in
    // time from offset 1 to offset 2. The min guards against rounding up to n.
    int i = std::min(n - 1, static_cast<int>(position / segment));
    float local = static_cast<float>((position - i * segment) / segment);
    // The first segment leaves from the start value, which is offset zero.
    Vector3 from = i == 0 ? Vec3::zero : offsets_[i - 1];
    Write(from + (offsets_[i] - from) * EaseOf(local));
}

} // namespace platform
