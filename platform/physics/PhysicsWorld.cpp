/*
 * Mirrors colliders, bodies and joints into one Bullet world through proxies it owns, while each
 * component holds a plain pointer to its proxy that is nulled when the proxy goes. Sync carries
 * component state into Bullet in a fixed order; Step runs it first, then simulates, writes poses
 * back and sends contact callbacks. Queries share the same Sync but skip it while the change flag
 * and the frame and step stamps show the world is current.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BodyProxy.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/JointProxy.h"
#include "platform/physics/OverlapCollector.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/RayCollector.h"

namespace platform {

namespace {

PhysicsWorld*& Instance() {
    static PhysicsWorld* world = nullptr;
    return world;
}

template <class T, class U> void EraseOwned(std::vector<std::unique_ptr<T>>& list, const U* item) {
    std::erase_if(list, [item](const std::unique_ptr<T>& p) { return p.get() == item; });
}

bool OnlineObject(const Component& c) {
    return c.gameObject() && c.gameObject()->activeInHierarchy();
}

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!Instance()) {
        Instance() = new PhysicsWorld();
        Engine::AddHook(FramePhase::Physics, [] {
            if (auto* world = Existing())
                world->Step();
        });
    }
    return *Instance();
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Instance();
}

void PhysicsWorld::Reset() {
    delete Instance();
    Instance() = nullptr;
}

// The world holds raw pointers to the dispatcher, broadphase, solver and configuration; they are
// declared before it in the class, so they are destroyed after it.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<ContactDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      filter_(std::make_unique<PairFilter>()), contacts_(std::make_unique<ContactTracker>()) {
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bounds are brought up to date where things move: bodies every sync, own objects when they are placed.
    world_->setForceUpdateAllAabbs(false);
}

// Constraints refer to bodies, so joints go first and bodies last. Nulling proxy_ leaves no
// dangling pointer in a component that outlives the world.
PhysicsWorld::~PhysicsWorld() {
    for (auto& j : joints_) {
        j->Remove(*world_);
        j->joint()->proxy_ = nullptr;
    }
    for (auto& c : colliders_) {
        c->Detach(*world_);
        c->collider()->proxy_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->online())
            b->GoOffline(*world_);
        b->rigidbody()->proxy_ = nullptr;
    }
}

void PhysicsWorld::Add(Collider* collider) {
    colliders_.push_back(std::make_unique<ColliderProxy>(collider));
    collider->proxy_ = colliders_.back().get();
    changed_ = true;
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderProxy* proxy = collider->proxy_;
    if (!proxy)
        return;
    proxy->Detach(*world_);
    collider->proxy_ = nullptr;
    EraseOwned(colliders_, proxy);
    changed_ = true;
}

void PhysicsWorld::Add(Rigidbody* body) {
    bodies_.push_back(std::make_unique<BodyProxy>(body));
    body->proxy_ = bodies_.back().get();
    changed_ = true;
}

void PhysicsWorld::Remove(Rigidbody* body) {
    BodyProxy* proxy = body->proxy_;
    if (!proxy)
        return;
    if (proxy->online())
        TakeOffline(*proxy);
    body->proxy_ = nullptr;
    EraseOwned(bodies_, proxy);
    changed_ = true;
}

void PhysicsWorld::Add(FixedJoint* joint) {
    joints_.push_back(std::make_unique<JointProxy>(joint));
    joint->proxy_ = joints_.back().get();
}

void PhysicsWorld::Remove(FixedJoint* joint) {
    JointProxy* proxy = joint->proxy_;
    if (!proxy)
        return;
    proxy->Remove(*world_);
    joint->proxy_ = nullptr;
    EraseOwned(joints_, proxy);
}

// Colliders and joints must let go while the body is still in the world, as their proxies point at
// it. Sync can place the colliders again afterwards, without this body.
void PhysicsWorld::TakeOffline(BodyProxy& body) {
    for (auto& c : colliders_)
        if (c->body() == &body)
            c->Detach(*world_);
    for (auto& j : joints_)
        if (j->Uses(&body))
            j->Remove(*world_);
    body.GoOffline(*world_);
}

BodyProxy* PhysicsWorld::OnlineBody(const Ref<Rigidbody>& body) const {
    BodyProxy* proxy = body ? body->proxy_ : nullptr;
    return proxy && proxy->online() ? proxy : nullptr;
}

void PhysicsWorld::Sync() {
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    for (auto& b : bodies_) {
        const bool want = OnlineObject(*b->rigidbody());
        if (!want && b->online())
            TakeOffline(*b);
        else if (want && !b->online())
            b->GoOnline(*world_);
        if (b->online())
            b->SyncSettings(*world_, dt);
    }
    // An offline body counts as none here, which is why the loop above settles the online state of
    // the bodies first.
    for (auto& c : colliders_)
        c->SyncStructure(*world_, c->collider()->Live() ? OnlineBody(c->collider()->attachedRigidbody()) : nullptr);
    for (auto& b : bodies_)
        if (b->online())
            b->SyncMotion(dt);
    for (auto& c : colliders_)
        c->SyncPlacement(*world_);
    for (auto& j : joints_) {
        FixedJoint* joint = j->joint();
        BodyProxy* own = OnlineObject(*joint) ? OnlineBody(joint->GetComponent<Rigidbody>()) : nullptr;
        BodyProxy* other = joint->connectedBody ? OnlineBody(joint->connectedBody) : nullptr;
        // To JointProxy a null second end means the world, so an offline connected body would pin
        // the joint there. A null first end drops the constraint instead, and a new one takes the
        // pose found when both ends are back.
        if (joint->connectedBody && !other)
            own = nullptr;
        j->Sync(*world_, own, other);
    }
    // With forced updates off, Bullet refreshes bounds only for active objects, so a sleeping body
    // moved by code would otherwise keep stale ones.
    for (auto& b : bodies_)
        if (b->online())
            world_->updateSingleAabb(b->body());
    changed_ = false;
    syncedFrame_ = Time::frameCount;
    syncedStep_ = steps_;
}

// Step raises steps_ after its own Sync, so the poses it wrote force a fresh one: stamped at step
// 4, the count is 5 by the next query. Further queries in that frame then reuse the result.
void PhysicsWorld::SyncForQuery() {
    if (changed_ || syncedFrame_ != Time::frameCount || syncedStep_ != steps_)
        Sync();
}

void PhysicsWorld::Step() {
    const float dt = static_cast<float>(Time::fixedDeltaTime);
    Sync();
    for (auto& b : bodies_)
        b->ApplyPending();
    // Zero substeps makes Bullet advance by exactly dt in one step, with no leftover time carried
    // over.
    world_->stepSimulation(dt, 0, dt);
    // Raised before the callbacks go out, so a query made inside one syncs again and sees the new
    // poses.
    ++steps_;
    for (auto& c : colliders_)
        c->Settle();
    for (auto& b : bodies_)
        if (b->online())
            b->WriteBack();
    contacts_->Update(*dispatcher_);
}

float PhysicsWorld::Reach(const Ray& ray, float maxDistance) const {
    // Bullet needs a finite segment, and a long one loses precision: stop past the farthest corner of the world.
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    float farthest = 0;
    // The bits of i choose low or high per axis, so 5 takes high x, low y, high z. From the centre
    // of a box reaching 10 each way the farthest corner is about 17.32 off, so an infinite ray is
    // cut to 18.32 and one of 5 stays 5.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{(i & 1 ? hi : lo).x(), (i & 2 ? hi : lo).y(), (i & 4 ? hi : lo).z()};
        farthest = std::max(farthest, glm::length(corner - ray.origin));
    }
    return std::min(maxDistance, farthest + 1);
}

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float maxDistance, int layerMask, bool all) {
    // Written as a negation so that NaN is refused too; the length test refuses a zero direction.
    if (!(maxDistance > 0) || glm::length(ray.direction) < 0.5f)
        return {};
    SyncForQuery();
    const float length = Reach(ray, maxDistance);
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    RayCollector collector(layerMask, all);
    world_->rayTest(from, to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RayCollector::Hit& a, const RayCollector::Hit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    out.reserve(collector.hits.size());
    for (auto& h : collector.hits) {
        RaycastHit hit;
        // The fraction is of the shortened segment, not of maxDistance: 0.25 of a length of 20
        // gives 5.
        hit.distance = h.fraction * length;
        hit.point = ray.GetPoint(hit.distance);
        hit.normal = h.normal;
        hit.collider = Ref<Collider>(h.collider->collider());
        hit.rigidbody = hit.collider->attachedRigidbody();
        out.push_back(std::move(hit));
    }
    return out;
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit) {
    auto hits = Cast(ray, maxDistance, layerMask, false);
    if (hits.empty())
        return false;
    if (hit)
        *hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return Cast(ray, maxDistance, layerMask, true);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    if (!(radius >= 0))
        return {};
    SyncForQuery();
    // A zero radius becomes a tiny sphere. The shape and query object live on the stack and never
    // join the world, so nothing needs removing afterwards.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(&query, layerMask);
    world_->contactTest(&query, collector);
    std::vector<Ref<Collider>> out;
    out.reserve(collector.found.size());
    for (ColliderProxy* c : collector.found)
        out.emplace_back(c->collider());
    return out;
}

} // namespace platform
