/*
 * Keeps a collider registered with the physics world for its lifetime and answers queries from its
 * current shape and pose. Switching it on or off only sets a flag and marks the world changed.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() {
    PhysicsWorld::Get().Add(this);
}

Collider::~Collider() {
    // The world may already be gone by now, and must not be created again just to unregister.
    if (auto* world = PhysicsWorld::Existing())
        world->Remove(this);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (auto* world = PhysicsWorld::Existing())
        world->MarkChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    // A null answer is cached as well, until the structure version moves on.
    if (bodyVersion_ != Object::StructureVersion()) {
        body_ = gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : Ref<Rigidbody>();
        bodyVersion_ = Object::StructureVersion();
    }
    return body_;
}

Bounds Collider::bounds() const {
    return Shape().WorldBounds(ObjectPose());
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    return Shape().ClosestPoint(ObjectPose(), position);
}

Pose Collider::ObjectPose() const {
    // Scale is left out because Shape() has already applied it.
    return {transform()->position(), transform()->rotation()};
}

bool Collider::Live() const {
    return IsAlive() && enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

} // namespace platform
