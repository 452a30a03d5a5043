#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"

namespace platform {

// One point of a collision, seen from the object that receives the callback.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0}; // from the other collider toward this one
    float separation = 0;    // negative while the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

} // namespace platform
