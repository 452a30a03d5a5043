/*
 * Builds the collider's sphere from its own fields and the transform's lossy scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace platform {

ColliderShape SphereCollider::Shape() const {
    Vector3 lossy = transform()->lossyScale();
    Vector3 scale = glm::abs(lossy);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // The signed scale mirrors the centre; the radius uses magnitudes, so 0.5 under (-2, 1, 1)
    // becomes 1.
    s.center = center * lossy;
    s.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    return s;
}

} // namespace platform
