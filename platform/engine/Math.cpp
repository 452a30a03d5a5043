/*
 * Implements the scalar, vector and rotation helpers as functions that keep no state. Angles are
 * degrees at the interface, except in Vec3::RotateTowards, and become radians for GLM. Several
 * functions catch degenerate input, such as zero vectors or parallel axes, before dividing or
 * normalising, and return a plain fallback. GLM_ENABLE_EXPERIMENTAL has to be defined before the
 * gtx header is included.
 */
#define GLM_ENABLE_EXPERIMENTAL
#include "platform/engine/Math.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace Mathf {
float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.f;
}
// Lands exactly on the target instead of overshooting: from 0 to 10 in steps of 3 gives 3, 6, 9,
// 10. A negative maxDelta moves away from it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
// std::floor, unlike std::fmod, wraps negative values upwards: -30 with length 360 gives 330. The
// clamp catches rounding just outside the range.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}
// Folds a sawtooth of twice the length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// The shortest signed turn, in (-180, 180]: from 350 to 10 is 20, from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f)
        d -= 360.f;
    return d;
}
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta)
        return target;
    return MoveTowards(current, current + d, maxDelta);
}
// The tolerance grows with the larger value, about 0.001 at 1000. Near zero it shrinks to almost
// nothing, so 0 and 1e-6 do not count as equal.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}
float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}
// In the default rounding mode ties go to the even number: 2.5 gives 2, 3.5 gives 4.
int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
} // namespace Mathf

namespace Vec3 {
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
// Turns the direction along the arc while the length changes linearly: halfway from (2, 0, 0) to
// (0, 4, 0) is 45 degrees round with length 3.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    t = Mathf::Clamp01(t);
    float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-6f || lb < 1e-6f)
        return Lerp(a, b, t);
    Vector3 na = a / la, nb = b / lb;
    float dot = std::clamp(glm::dot(na, nb), -1.f, 1.f);
    float theta = std::acos(dot) * t;
    // The part of nb at right angles to na, which spans the plane of the turn. Parallel and
    // opposite vectors leave almost none, so they are interpolated in a straight line.
    Vector3 rel = nb - na * dot;
    if (glm::length(rel) < 1e-6f)
        return Lerp(a, b, t);
    rel = glm::normalize(rel);
    return (na * std::cos(theta) + rel * std::sin(theta)) * Mathf::LerpUnclamped(la, lb, t);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    Vector3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDistance || len == 0.f)
        return target;
    return current + d / len * maxDistance;
}
// Limits turn and length separately: from (1, 0, 0) to (0, 0, 3) with limits pi/4 and 1 gives a 45
// degree turn and length 2.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude) {
    float lc = glm::length(current), lt = glm::length(target);
    if (lc < 1e-6f || lt < 1e-6f)
        return MoveTowards(current, target, maxMagnitude);
    float angle = std::acos(std::clamp(glm::dot(current / lc, target / lt), -1.f, 1.f));
    float t = angle > 0 ? std::min(1.f, maxRadians / angle) : 1.f;
    Vector3 dir = Slerp(current / lc, target / lt, t);
    float mag = Mathf::MoveTowards(lc, lt, maxMagnitude);
    return Normalized(dir) * mag;
}
Vector3 SmoothStep(const Vector3& a, const Vector3& b, float t) {
    return {Mathf::SmoothStep(a.x, b.x, t), Mathf::SmoothStep(a.y, b.y, t), Mathf::SmoothStep(a.z, b.z, t)};
}
float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}
float Angle(const Vector3& from, const Vector3& to) {
    float d = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (d < 1e-15f)
        return 0.f;
    return std::acos(std::clamp(glm::dot(from, to) / d, -1.f, 1.f)) * Mathf::Rad2Deg;
}
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float a = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}
// Tiny vectors become exactly zero, which AngleAxis, LookRotation and FromToRotation test for.
Vector3 Normalized(const Vector3& v) {
    float l = glm::length(v);
    return l > 1e-5f ? v / l : Vector3(0);
}
Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float l = glm::length(v);
    return l > maxLength ? v / l * maxLength : v;
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) {
    float sq = glm::dot(n, n);
    return sq < 1e-12f ? v : v - n * glm::dot(v, n) / sq;
}
Vector3 Scale(const Vector3& a, const Vector3& b) {
    return a * b;
}
} // namespace Vec3

namespace Quat {
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vec3::Normalized(axis);
    if (glm::length(n) == 0.f)
        return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}
Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vec3::up) * AngleAxis(x, Vec3::right) * AngleAxis(z, Vec3::forward);
}
Quaternion Euler(const Vector3& d) {
    return Euler(d.x, d.y, d.z);
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0)
        r += 360.f;
    if (r >= 360.f - 1e-4f)
        r = 0.f;
    return r + 0.f; // never negative zero
}

// Undoes the Y * X * Z product of Euler. Pitch comes from asin and so lies within 90 degrees of
// zero before wrapping; Euler(120, 0, 0) therefore reads back as about (60, 180, 180), the same
// rotation.
Vector3 EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q)); // m[col][row]
    float m12 = m[2][1], m02 = m[2][0], m22 = m[2][2], m10 = m[0][1], m11 = m[1][1];
    float sx = std::clamp(-m12, -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // With pitch at plus or minus 90 degrees, yaw and roll turn about the same axis, so roll
        // is set to 0 and yaw takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = Vec3::Normalized(forward);
    if (glm::length(z) == 0.f)
        return identity;
    Vector3 x = glm::cross(up, z);
    // An up parallel to forward gives no sideways axis, so another is used; a forward close to
    // vertical needs right instead of up.
    if (glm::length(x) < 1e-6f)
        x = glm::cross(std::fabs(z.y) < 0.99f ? Vec3::up : Vec3::right, z);
    x = glm::normalize(x);
    Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}
Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
    if (glm::length(a) == 0.f || glm::length(b) == 0.f)
        return identity;
    return glm::rotation(a, b);
}
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping the sign on a negative dot takes the shorter way.
    Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(a * (1.f - t) + bb * t);
}
float Angle(const Quaternion& a, const Quaternion& b) {
    // The dot is the cosine of half the angle, hence the factor 2 below. Angles under about 0.16
    // degrees read as 0, which makes RotateTowards return its target.
    float d = std::min(std::fabs(glm::dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.f)
        return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.f, maxDegrees / angle)));
}
Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}
} // namespace Quat

} // namespace platform
