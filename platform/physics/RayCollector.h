#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/engine/Math.h"

namespace platform {

class ColliderProxy;

// Ray hits on live colliders of the mask's layers: the nearest one, or all of them.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        ColliderProxy* collider;
        float fraction;
        Vector3 normal;
    };

    RayCollector(int layerMask, bool all) : mask_(layerMask), all_(all) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::vector<Hit> hits;

private:
    int mask_;
    bool all_;
};

} // namespace platform
