#pragma once

#include <memory>

#include "platform/physics/ColliderShape.h"

class btCollisionObject;
class btCollisionShape;
class btCollisionWorld;

namespace platform {

class BodyProxy;
class Collider;

// A collider's side in the Bullet world. Without a rigid body it is a static object of its own; on a body a solid
// collider is a child of the body's compound shape and a trigger is an object of its own that follows the body.
class ColliderProxy {
public:
    enum class Mode { Off, Static, Child, Follower };

    explicit ColliderProxy(Collider* collider);
    ~ColliderProxy();

    Collider* collider() const { return collider_; }
    // The body it belongs to (Child and Follower).
    BodyProxy* body() const { return mode_ == Mode::Child || mode_ == Mode::Follower ? body_ : nullptr; }
    bool trigger() const { return trigger_; }
    btCollisionShape* shape() const { return shape_.get(); }

    // Brings mode, shape and membership in line with the collider; `owner` is its attached body when online.
    void SyncStructure(btCollisionWorld& world, BodyProxy* owner);
    // Moves the Bullet side to the collider's current pose (after bodies took their poses for the step).
    void SyncPlacement(btCollisionWorld& world);
    // After a step: a static object that moved rests again, so the world skips it until it moves next.
    void Settle();
    void Detach(btCollisionWorld& world);

private:
    void Attach(btCollisionWorld& world);
    Pose Placement() const;

    Collider* collider_;
    Mode mode_ = Mode::Off;
    BodyProxy* body_ = nullptr;
    bool trigger_ = false;
    ColliderShape built_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Pose placed_; // world pose of the own object, or the pose in the body for a compound child
    unsigned long placedVersion_ = 0; // the transform's pose version when a static object was placed (0: none)
};

} // namespace platform
