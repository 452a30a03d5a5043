/*
 * Both lookups give null for an empty hit; for a collider on a child of a body they differ, giving
 * the body's transform but the child's object.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/engine/GameObject.h"

namespace platform {

Transform* RaycastHit::transform() const {
    if (auto* body = rigidbody.Get())
        return body->transform();
    return collider ? collider->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

} // namespace platform
