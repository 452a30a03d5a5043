#include "platform/physics/JointProxy.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BodyProxy.h"

namespace platform {

JointProxy::JointProxy(FixedJoint* joint) : joint_(joint) {}

JointProxy::~JointProxy() = default;

void JointProxy::Sync(btDiscreteDynamicsWorld& world, BodyProxy* a, BodyProxy* b) {
    if (constraint_ && (a != a_ || b != b_))
        Remove(world);
    if (constraint_ || !a || a == b)
        return;
    btRigidBody& bodyA = *a->body();
    btRigidBody& bodyB = b ? *b->body() : btTypedConstraint::getFixedBody();
    // Keep the pose the two ends have now.
    const btTransform inB = bodyB.getWorldTransform().inverse() * bodyA.getWorldTransform();
    // A hinge locked at zero: its limit is an angle from atan2, where Bullet's six-axis joints decompose the
    // relative rotation into Euler angles and break down at a quarter turn.
    constraint_ = std::make_unique<btHingeConstraint>(bodyA, bodyB, btTransform::getIdentity(), inB);
    constraint_->setLimit(0, 0);
    world.addConstraint(constraint_.get(), true);
    a_ = a;
    b_ = b;
}

void JointProxy::Remove(btDiscreteDynamicsWorld& world) {
    if (!constraint_)
        return;
    world.removeConstraint(constraint_.get());
    constraint_.reset();
    a_ = b_ = nullptr;
}

} // namespace platform
