#pragma once

#include <memory>

class btDiscreteDynamicsWorld;
class btHingeConstraint;

namespace platform {

class BodyProxy;
class FixedJoint;

// A fixed joint's Bullet constraint, made when both ends are online and remade when an end changes.
class JointProxy {
public:
    explicit JointProxy(FixedJoint* joint);
    ~JointProxy();

    FixedJoint* joint() const { return joint_; }
    bool Uses(const BodyProxy* body) const { return constraint_ && (a_ == body || b_ == body); }
    // `a` is the joint's own body, `b` the connected one (null: the world); `a` null when the joint cannot hold.
    void Sync(btDiscreteDynamicsWorld& world, BodyProxy* a, BodyProxy* b);
    void Remove(btDiscreteDynamicsWorld& world);

private:
    FixedJoint* joint_;
    std::unique_ptr<btHingeConstraint> constraint_;
    BodyProxy* a_ = nullptr;
    BodyProxy* b_ = nullptr;
};

} // namespace platform
