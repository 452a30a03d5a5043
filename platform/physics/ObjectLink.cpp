/*
 * Stores a proxy in a Bullet object's user pointer and its type in the user index, so that queries
 * and filters can get back from Bullet to the proxies. The pointer is untyped, so each lookup must
 * switch on the index before it casts. An object that was not tagged has Bullet's default index of
 * -1 and gives null or false.
 */
#include "platform/physics/ObjectLink.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/ColliderProxy.h"

namespace platform {

namespace {
enum Kind : int { ColliderObject = 1, BodyObject = 2 };
} // namespace

void ObjectLink::Tag(btCollisionObject& object, ColliderProxy* collider) {
    object.setUserPointer(collider);
    object.setUserIndex(ColliderObject);
}

void ObjectLink::Tag(btCollisionObject& object, BodyProxy* body) {
    object.setUserPointer(body);
    object.setUserIndex(BodyObject);
}

ColliderProxy* ObjectLink::ColliderAt(const btCollisionObject* object, int child) {
    switch (object->getUserIndex()) {
    case ColliderObject:
        return static_cast<ColliderProxy*>(object->getUserPointer());
    case BodyObject: {
        // The cast relies on each object tagged as a body carrying a compound shape, with its
        // child shapes' user pointers holding collider proxies.
        auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
        // Callers pass -1 when Bullet reports no child.
        if (child < 0 || child >= compound->getNumChildShapes())
            return nullptr;
        return static_cast<ColliderProxy*>(compound->getChildShape(child)->getUserPointer());
    }
    default:
        return nullptr;
    }
}

BodyProxy* ObjectLink::Body(const btCollisionObject* object) {
    switch (object->getUserIndex()) {
    case ColliderObject:
        return static_cast<ColliderProxy*>(object->getUserPointer())->body();
    case BodyObject:
        return static_cast<BodyProxy*>(object->getUserPointer());
    default:
        return nullptr;
    }
}

bool ObjectLink::Trigger(const btCollisionObject* object) {
    // A body's object gives false even when one of its children is a trigger.
    return object->getUserIndex() == ColliderObject && static_cast<ColliderProxy*>(object->getUserPointer())->trigger();
}

} // namespace platform
