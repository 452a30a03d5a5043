#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

class ColliderProxy;

// Base of the collision shapes. A component with its own enable switch, not a behaviour: it gets no lifecycle
// calls, so the world follows its switch and its object's active state at every physics step and before queries.
// Switched off or deactivated while touching, it sends its trigger and collision exits at the next step (to the
// listeners still enabled); destroyed, it sends none.
class Collider : public Component {
public:
    ~Collider() override;

    // Authored; may be switched at run time.
    bool isTrigger = false;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // The rigid body on this object or the nearest parent that has one.
    Ref<Rigidbody> attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;
    // The collider's closest surface point to `position`, or `position` itself when it is inside.
    Vector3 ClosestPoint(const Vector3& position) const;

    // The shape in the object's space, scaled by the object's lossy scale (None: nothing to collide with).
    virtual ColliderShape Shape() const = 0;
    Pose ObjectPose() const;
    // Enabled on an object active in the hierarchy.
    bool Live() const;

protected:
    Collider();

private:
    friend class PhysicsWorld;
    bool enabled_ = true;
    ColliderProxy* proxy_ = nullptr;
    // The last attachedRigidbody answer and the structure it was found in: the physics world asks every step.
    mutable Ref<Rigidbody> body_;
    mutable unsigned long bodyVersion_ = ~0UL;
};

} // namespace platform
