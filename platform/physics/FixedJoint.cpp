/*
 * Keeps a joint registered with the physics world for its lifetime; no constraint is made here.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

FixedJoint::FixedJoint() {
    PhysicsWorld::Get().Add(this);
}

FixedJoint::~FixedJoint() {
    if (auto* world = PhysicsWorld::Existing())
        world->Remove(this);
}

} // namespace platform
