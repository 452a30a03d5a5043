/*
 * Computes world bounds and closest points for the collider primitives without asking Bullet. Both
 * methods take the pose of the collider's object and add the shape's center themselves. Closest
 * points are found in the shape's own axes, where each kind reduces to a clamp, and are then
 * carried back to the world.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

Vector3 Axis(int axis) {
    Vector3 a{0, 0, 0};
    a[axis] = 1;
    return a;
}

float HalfSegment(const ColliderShape& s) {
    // Half the line between the cap centers: height 2 and radius 0.5 give 0.5. Zero means the
    // capsule is a sphere.
    return std::max(0.f, s.height * 0.5f - s.radius);
}

// A point pushed out to `radius` from `core` unless it is already within it.
Vector3 Around(const Vector3& core, const Vector3& p, float radius) {
    Vector3 d = p - core;
    float len = glm::length(d);
    // A point on the core itself has length 0 and returns here, so the division never sees zero.
    return len <= radius ? p : core + d * (radius / len);
}

} // namespace

Bounds ColliderShape::WorldBounds(const Pose& object) const {
    Bounds b;
    b.center = object.Apply(center);
    glm::mat3 r = glm::mat3_cast(object.rotation);
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Sphere:
        b.extents = Vector3(radius);
        break;
    case Kind::Capsule:
        // The bounds of the core segment, grown by the radius on each side.
        b.extents = glm::abs(r * Axis(axis)) * HalfSegment(*this) + Vector3(radius);
        break;
    case Kind::Box:
    case Kind::Cylinder: {
        // A cylinder is bounded as the box around it, so when tilted its bounds can be larger than
        // needed.
        Vector3 h = kind == Kind::Box ? halfExtents : Vector3(halfExtents.x, halfExtents.y, halfExtents.x);
        // Each world axis sums the reach of the three rotated box axes: half extents (2, 1, 1)
        // turned a quarter about Y become (1, 1, 2).
        for (int i = 0; i < 3; ++i)
            b.extents[i] = std::abs(r[0][i]) * h.x + std::abs(r[1][i]) * h.y + std::abs(r[2][i]) * h.z;
        break;
    }
    }
    return b;
}

Vector3 ColliderShape::ClosestPoint(const Pose& object, const Vector3& point) const {
    Pose pose{object.Apply(center), object.rotation};
    const Vector3 local = pose.Inverse(point);
    Vector3 p = local;
    switch (kind) {
    case Kind::None:
        return point;
    case Kind::Box:
        // Relies on half extents that are not negative, or the clamp's limits would cross.
        p = glm::clamp(p, -halfExtents, halfExtents);
        break;
    case Kind::Sphere:
        p = Around(Vector3(0), p, radius);
        break;
    case Kind::Capsule: {
        float h = HalfSegment(*this);
        Vector3 core = Axis(axis) * std::clamp(p[axis], -h, h);
        p = Around(core, p, radius);
        break;
    }
    case Kind::Cylinder: {
        Vector3 radial{p.x, 0, p.z};
        float len = glm::length(radial);
        if (len > halfExtents.x)
            radial *= halfExtents.x / len;
        p = {radial.x, std::clamp(p.y, -halfExtents.y, halfExtents.y), radial.z};
        break;
    }
    }
    // An unchanged point was inside; returning the input avoids rounding from the trip through
    // local space.
    return p == local ? point : pose.Apply(p);
}

} // namespace platform
