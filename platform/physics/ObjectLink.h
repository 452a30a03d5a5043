#pragma once

class btCollisionObject;

namespace platform {

class BodyProxy;
class ColliderProxy;

// What a Bullet object stands for: one collider's own object, or a rigid body whose compound children are colliders.
class ObjectLink {
public:
    static void Tag(btCollisionObject& object, ColliderProxy* collider);
    static void Tag(btCollisionObject& object, BodyProxy* body);
    // The collider behind a hit or contact on `object` (`child` is the compound child index for bodies).
    static ColliderProxy* ColliderAt(const btCollisionObject* object, int child);
    // The body the object belongs to, if any.
    static BodyProxy* Body(const btCollisionObject* object);
    static bool Trigger(const btCollisionObject* object);
};

} // namespace platform
