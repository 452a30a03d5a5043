/*
 * Lets Bullet skip resting pairs as usual, unless a body's child shapes changed since its last
 * WriteBack.
 */
#include "platform/physics/ContactDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/BodyProxy.h"
#include "platform/physics/ObjectLink.h"

namespace platform {

namespace {
bool Reshaped(const btCollisionObject* object) {
    BodyProxy* body = ObjectLink::Body(object);
    return body && body->reshaped();
}
} // namespace

bool ContactDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    // Bullet's own test refuses two inactive objects outright, so this branch applies just the
    // collision filters.
    if (!body0->isActive() && !body1->isActive() && (Reshaped(body0) || Reshaped(body1)))
        return body0->checkCollideWith(body1) && body1->checkCollideWith(body0);
    return btCollisionDispatcher::needsCollision(body0, body1);
}

} // namespace platform
