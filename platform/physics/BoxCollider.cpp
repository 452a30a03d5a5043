/*
 * Turns the authored box into a scaled shape in the object's space.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Transform.h"

namespace platform {

ColliderShape BoxCollider::Shape() const {
    Vector3 scale = glm::abs(transform()->lossyScale());
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Uses the signed scale, so a mirrored object mirrors the offset too.
    s.center = center * transform()->lossyScale();
    s.halfExtents = glm::abs(size) * scale * 0.5f;
    return s;
}

} // namespace platform
