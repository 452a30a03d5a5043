#pragma once

#include "platform/physics/Pose.h"
#include "platform/render/Bounds.h"

namespace platform {

// A collider's primitive in its object's space, already scaled by the object's lossy scale.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::None;
    Vector3 center{0, 0, 0};      // offset from the object's origin
    Vector3 halfExtents{0, 0, 0}; // box; cylinder (radius in x, half height in y)
    float radius = 0;             // sphere, capsule
    float height = 0;             // capsule: full height, caps included
    int axis = 1;                 // capsule: 0 X, 1 Y, 2 Z

    bool operator==(const ColliderShape&) const = default;

    // `object` is the pose of the collider's object.
    Bounds WorldBounds(const Pose& object) const;
    // The point itself when it is inside.
    Vector3 ClosestPoint(const Pose& object, const Vector3& point) const;
};

} // namespace platform
