/*
 * Gives the engine its vector, quaternion and matrix types as aliases of GLM's, with Ray and Plane
 * on top and three groups of free functions. The axes run x to the right, y up and z forward, so
 * Quat::LookRotation of Vec3::forward is the identity. The functions return new values and leave
 * their arguments unchanged.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// A half-line from origin along a unit direction.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // A zero direction is kept as it is, since normalising it would give NaN. Only this
    // constructor normalises; code that assigns direction later must pass a unit vector for
    // GetPoint's distance to be a true length.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : d) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An infinite plane: points p with dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Plane() = default;
    // normal is declared before distance, so distance is computed from the unit normal. With n =
    // (0, 2, 0) and point (0, 3, 0) the plane gets normal (0, 1, 0) and distance -3. n must not be
    // zero.
    Plane(const Vector3& n, const Vector3& point) : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float d = glm::dot(ray.direction, normal);
        if (d > -1e-6f && d < 1e-6f) {
            enter = 0;
            return false;
        }
        // From (0, 5, 0) straight down to the plane y = 3 this is -(5 - 3) / -1 = 2. A plane
        // behind the origin still writes its negative value.
        enter = -(glm::dot(ray.origin, normal) + distance) / d;
        return enter > 0;
    }
    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
// The smallest normal float, not the spacing of floats near 1, so adding it to ordinary values
// changes nothing.
constexpr float Epsilon = 1.17549435e-38f;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
bool Approximately(float a, float b);
float Sign(float v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
} // namespace Mathf

namespace Vec3 {
constexpr Vector3 zero{0, 0, 0};
constexpr Vector3 one{1, 1, 1};
constexpr Vector3 up{0, 1, 0};
constexpr Vector3 down{0, -1, 0};
constexpr Vector3 right{1, 0, 0};
constexpr Vector3 left{-1, 0, 0};
constexpr Vector3 forward{0, 0, 1};
constexpr Vector3 back{0, 0, -1};

Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
// Takes radians, whereas Quat::RotateTowards takes degrees.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians, float maxMagnitude);
Vector3 SmoothStep(const Vector3& a, const Vector3& b, float t);
float Distance(const Vector3& a, const Vector3& b);
float Angle(const Vector3& from, const Vector3& to);
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
Vector3 Normalized(const Vector3& v);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);
Vector3 Scale(const Vector3& a, const Vector3& b);
} // namespace Vec3

namespace Quat {
// GLM's constructor takes w first.
constexpr Quaternion identity{1, 0, 0, 0};

// Degrees, applied Z, then X, then Y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles read back in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// up is only a hint: the result's y axis leans towards it but stays at right angles to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);
} // namespace Quat

} // namespace platform
