/*
 * Receives ray hits from Bullet, maps each to its collider and filters it by mask. The returned
 * fraction tells Bullet how far along the ray to keep looking, so it shrinks only when a nearer
 * hit is accepted in nearest mode.
 */
#include "platform/physics/RayCollector.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/ObjectLink.h"
#include "platform/physics/QueryMask.h"

namespace platform {

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    // For a compound shape Bullet passes the child index in the triangle index field.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* proxy = ObjectLink::ColliderAt(result.m_collisionObject, child);
    // An unchanged fraction lets the ray pass through a rejected collider to those behind it.
    if (!proxy || !QueryMask::Accepts(*proxy->collider(), mask_))
        return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Hit hit{proxy, result.m_hitFraction, FromBullet(n.safeNormalize())};
    // The fraction stays as it is here too, or farther hits would be cut off.
    if (all_) {
        hits.push_back(hit);
        return m_closestHitFraction;
    }
    if (hits.empty() || hit.fraction < hits.front().fraction) {
        hits = {hit};
        m_closestHitFraction = hit.fraction;
        m_collisionObject = result.m_collisionObject;
    }
    return m_closestHitFraction;
}

} // namespace platform
