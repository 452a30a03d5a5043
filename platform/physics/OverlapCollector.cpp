/*
 * Turns the contact points of a Bullet contact test into a list of distinct colliders. Bullet may
 * report several points for one pair, so a proxy already in the list is skipped.
 */
#include "platform/physics/OverlapCollector.h"

#include <algorithm>

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/ObjectLink.h"
#include "platform/physics/QueryMask.h"

namespace platform {

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                                           int index0, const btCollisionObjectWrapper* wrap1, int, int index1) {
    // A positive distance is a gap between near shapes; zero or less means touching or
    // overlapping.
    if (point.getDistance() > 0)
        return 0;
    // The query object can arrive on either side, and the child index must come from the other
    // one.
    const bool first = wrap0->getCollisionObject() == query_;
    const btCollisionObject* other = first ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    ColliderProxy* proxy = ObjectLink::ColliderAt(other, first ? index1 : index0);
    if (proxy && QueryMask::Accepts(*proxy->collider(), mask_) &&
        std::find(found.begin(), found.end(), proxy) == found.end())
        found.push_back(proxy);
    return 0;
}

} // namespace platform
