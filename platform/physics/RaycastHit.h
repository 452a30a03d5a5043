#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class GameObject;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the collider's attached body, if any

    // The body's transform when the collider has one, else the collider's.
    Transform* transform() const;
    // The collider's object.
    GameObject* gameObject() const;
};

} // namespace platform
