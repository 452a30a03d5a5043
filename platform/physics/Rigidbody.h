#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace platform {

class BodyProxy;

// Puts its object, with the colliders on it and its children, under the simulation. Authored fields are read at
// every physics step. Forces, moves and velocity changes take effect at the next step; a kinematic body moves only
// by MovePosition/MoveRotation (with the velocity that implies) or by setting its transform (a teleport).
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Vector3 velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    // Radians per second about a world axis.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `explosionPosition` (lowered by `upwardsModifier` for the direction only, which lifts the
    // body), full at the centre and falling linearly to nothing at `explosionRadius` (0: no fall-off).
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

private:
    friend class BodyProxy;
    friend class PhysicsWorld;

    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    bool velocitySet_ = false;
    bool angularVelocitySet_ = false;
    // Pending until the next step: velocity changes that scale with 1/mass (or the inverse inertia) and those that
    // do not.
    Vector3 linearImpulse_{0, 0, 0};
    Vector3 linearChange_{0, 0, 0};
    Vector3 angularImpulse_{0, 0, 0};
    Vector3 angularChange_{0, 0, 0};
    std::optional<Vector3> movePosition_;
    std::optional<Quaternion> moveRotation_;
    BodyProxy* proxy_ = nullptr;
};

} // namespace platform
