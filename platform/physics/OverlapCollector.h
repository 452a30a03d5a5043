#pragma once

#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace platform {

class ColliderProxy;

// Live colliders of the mask's layers that touch or contain a query object, each once, in the order found.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject* query, int layerMask) : query_(query), mask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                             const btCollisionObjectWrapper* wrap1, int part1, int index1) override;

    std::vector<ColliderProxy*> found;

private:
    const btCollisionObject* query_;
    int mask_;
};

} // namespace platform
