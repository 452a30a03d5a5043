#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace platform {

// Bullet's dispatcher, except that a body whose colliders changed since the last step is tested against what it
// overlaps even when both sides rest: otherwise a sleeping body and a resting static collider keep the contact they
// had, with child indices that may now name another collider. Testing does not wake either side.
class ContactDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;
};

} // namespace platform
