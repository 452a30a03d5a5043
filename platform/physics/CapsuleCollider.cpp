/*
 * Turns the authored capsule into a scaled shape in the object's space.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

ColliderShape CapsuleCollider::Shape() const {
    Vector3 lossy = transform()->lossyScale();
    Vector3 scale = glm::abs(lossy);
    int axis = std::clamp(direction, 0, 2);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.axis = axis;
    s.center = center * lossy;
    // The larger cross-axis scale wins: along Y with scale (2, 3, 4) the radius grows by 4.
    s.radius = std::abs(radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Never shorter than its two caps.
    s.height = std::max(std::abs(height) * scale[axis], 2 * s.radius);
    return s;
}

} // namespace platform
