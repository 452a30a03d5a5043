/*
 * Looks the other object up at the moment of the call, through references that may have emptied
 * since, so both accessors can give null.
 */
#include "platform/physics/Collision.h"

#include "platform/engine/GameObject.h"

namespace platform {

GameObject* Collision::gameObject() const {
    if (auto* body = rigidbody.Get())
        return body->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    GameObject* go = gameObject();
    return go ? go->transform() : nullptr;
}

} // namespace platform
