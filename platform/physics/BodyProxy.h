#pragma once

#include <memory>

#include "platform/physics/Pose.h"

class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace platform {

class Collider;
class Rigidbody;

// A rigid body's side in the Bullet world: a Bullet body with a compound shape made of the solid colliders on the
// body's object and its children. It exists while the object is active in the hierarchy.
class BodyProxy {
public:
    explicit BodyProxy(Rigidbody* rigidbody);
    ~BodyProxy();

    Rigidbody* rigidbody() const { return rigidbody_; }
    bool online() const { return body_ != nullptr; }
    bool dynamic() const { return online() && !kinematic_; }
    btRigidBody* body() const { return body_.get(); }
    Vector3 stepVelocity() const { return stepVelocity_; }
    // Its colliders were added, removed, moved or rebuilt since the last step.
    bool reshaped() const { return reshaped_; }

    void GoOnline(btDiscreteDynamicsWorld& world);
    // The world detaches the body's colliders and joints first.
    void GoOffline(btDiscreteDynamicsWorld& world);
    // Kind (kinematic or not), mass, damping, gravity and frozen axes from the authored fields.
    void SyncSettings(btDiscreteDynamicsWorld& world, float dt);
    // Mass properties, teleports from moved transforms, MovePosition/MoveRotation and set velocities.
    void SyncMotion(float dt);
    // Pending forces and velocity changes, just before the step.
    void ApplyPending();
    // The pose the step gave the body, into its transform, and its velocities into the component; the step has
    // seen its collider changes.
    void WriteBack();

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The pose of the Bullet body (where it will be during the step once motion is synced).
    Pose BulletPose() const;
    // A collider's pose relative to the body's transform, `center` applied.
    Pose LocalPoseOf(const Collider& collider, const Vector3& center) const;
    void AddChild(btCollisionShape* shape, const Pose& local);
    void RemoveChild(btCollisionShape* shape);
    void MoveChild(btCollisionShape* shape, const Pose& local);

private:
    void ApplyKind();
    void UpdateMass();
    void Teleport(const Pose& pose);

    Rigidbody* rigidbody_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    bool kinematic_ = false;
    bool massDirty_ = true;
    float mass_ = 0;
    Pose transformPose_; // the transform's pose when last read or written
    Pose bulletPose_;    // the Bullet pose that matches it
    Vector3 stepVelocity_{0, 0, 0};
    bool reshaped_ = false;
};

} // namespace platform
