/*
 * Collects what code asks of a body between steps and leaves it in fields that the body's proxy
 * can read. Forces add up, while velocities and move targets are overwritten, so the last call
 * wins. Construction registers the body with the physics world, creating it if needed, and
 * destruction removes it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/base/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {

// Adds one AddForce/AddTorque call to the pending changes: `scaled` is divided by the mass (or the inertia) at the
// step, `direct` is not.
void Accumulate(const Vector3& v, ForceMode mode, Vector3& scaled, Vector3& direct) {
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    switch (mode) {
    case ForceMode::Force:
        // Forces are turned into impulses at once: a force of 10 with a step of 0.02 adds 0.2,
        // while an impulse of 10 adds 10.
        scaled += v * dt;
        break;
    case ForceMode::Acceleration:
        direct += v * dt;
        break;
    case ForceMode::Impulse:
        scaled += v;
        break;
    case ForceMode::VelocityChange:
        direct += v;
        break;
    }
}

} // namespace

Rigidbody::Rigidbody() {
    PhysicsWorld::Get().Add(this);
}

Rigidbody::~Rigidbody() {
    // Uses Existing because Get would build a new world when a body is destroyed after shutdown.
    if (auto* world = PhysicsWorld::Existing())
        world->Remove(this);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    // The flag marks a velocity set by code, even when its value equals the old one.
    velocitySet_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    angularVelocitySet_ = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    Accumulate(force, mode, linearImpulse_, linearChange_);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    Accumulate(torque, mode, angularImpulse_, angularChange_);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 at = transform()->position();
    const float distance = glm::length(at - explosionPosition);
    // Distance is measured from the real centre, not the lowered one, so upwardsModifier does not
    // change the strength.
    if (explosionRadius > 0 && distance >= explosionRadius)
        return;
    // At distance 4 in a radius of 10 the fall-off is 0.6, so a force of 100 pushes with 60.
    const float falloff = explosionRadius > 0 ? 1 - distance / explosionRadius : 1;
    Vector3 direction = at - (explosionPosition - Vec3::up * upwardsModifier);
    const float length = glm::length(direction);
    // A body right at the lowered centre has no direction to normalise, so it is pushed straight
    // up instead of dividing by zero.
    direction = length > 1e-6f ? direction / length : Vec3::up;
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    moveRotation_ = glm::normalize(rotation);
}

// Sleep calls do nothing once the world is gone, as its destructor clears proxy_.
void Rigidbody::Sleep() {
    if (proxy_)
        proxy_->Sleep();
}

void Rigidbody::WakeUp() {
    if (proxy_)
        proxy_->WakeUp();
}

bool Rigidbody::IsSleeping() const {
    return proxy_ && proxy_->IsSleeping();
}

} // namespace platform
