/*
 * Decides in the broadphase, before any contact is computed, whether a pair of objects is worth
 * testing, using the tags to find the bodies.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/BodyProxy.h"
#include "platform/physics/ObjectLink.h"

namespace platform {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    BodyProxy* bodyA = ObjectLink::Body(a);
    BodyProxy* bodyB = ObjectLink::Body(b);
    if ((!bodyA && !bodyB) || bodyA == bodyB)
        return false;
    // Triggers come before the dynamic test, so a kinematic body still meets a trigger.
    if (ObjectLink::Trigger(a) || ObjectLink::Trigger(b))
        return true;
    return (bodyA && bodyA->dynamic()) || (bodyB && bodyB->dynamic());
}

} // namespace platform
