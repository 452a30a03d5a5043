#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace platform {

// Which Bullet objects may touch: something must move (a body on either side), a collider never meets its own
// body, and solid pairs need a non-kinematic body since nothing else would report or respond.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

} // namespace platform
