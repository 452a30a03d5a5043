#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace platform {

class BodyProxy;
class ColliderProxy;
class ContactTracker;
class FixedJoint;
class JointProxy;
class PairFilter;

// The one simulated world, made on first use by a collider, body or joint and dropped at engine shutdown. It steps
// after each FixedUpdate pass: components are read in, forces applied, Bullet steps, poses are written back and
// contact callbacks go out.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // Null when no world exists.
    static PhysicsWorld* Existing();
    static void Reset();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Add(FixedJoint* joint);
    void Remove(FixedJoint* joint);
    // Something queries must see changed (a collider switched, a component added or removed).
    void MarkChanged() { changed_ = true; }

    // Reads every component into the Bullet world.
    void Sync();
    void Step();

    bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask);
    std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int layerMask);

private:
    PhysicsWorld();
    ~PhysicsWorld();
    void SyncForQuery();
    void TakeOffline(BodyProxy& body);
    BodyProxy* OnlineBody(const Ref<Rigidbody>& body) const;
    // Ray length to use: maxDistance, cut to what can reach the world's objects.
    float Reach(const Ray& ray, float maxDistance) const;
    std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, int layerMask, bool all);

    std::unique_ptr<btCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<ContactTracker> contacts_;
    // In creation order, so every run builds and steps the same Bullet world.
    std::vector<std::unique_ptr<BodyProxy>> bodies_;
    std::vector<std::unique_ptr<ColliderProxy>> colliders_;
    std::vector<std::unique_ptr<JointProxy>> joints_;
    bool changed_ = true;
    long steps_ = 0;
    long syncedFrame_ = -1;
    long syncedStep_ = -1;
};

} // namespace platform
