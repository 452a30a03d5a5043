#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class GameObject;
class Transform;

// A collision as seen from one side: everything is about the other object.
struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody; // the other collider's attached body, if any
    // The other object's velocity minus this one's, taken before the step that found the contact.
    Vector3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts; // empty on exit

    // The other body's object when it has one, else the other collider's.
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

} // namespace platform
