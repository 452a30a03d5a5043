/*
 * Forwards static queries to the current physics world, with the origin and direction overloads
 * building a Ray first. The world is looked up with Existing, so a query does not create one:
 * without a world it reports no hits. Gravity lives here rather than in the world, so it can be
 * set before a world exists.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
constexpr Vector3 DefaultGravity{0, -9.81f, 0};
} // namespace

Vector3 Physics::gravity = DefaultGravity;

namespace {
// The comma expression registers the shutdown handler during static initialisation and yields true
// for the constant.
const bool resetRegistered = (Engine::OnShutdown([] {
                                  PhysicsWorld::Reset();
                                  // Gravity outlives the world, so it is put back here or a
                                  // changed value would carry over into the next run.
                                  Physics::gravity = DefaultGravity;
                              }),
                              true);
} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    auto* world = PhysicsWorld::Existing();
    // Without a world or a hit, the caller's `hit` keeps its old contents.
    return world && world->Raycast(ray, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    auto* world = PhysicsWorld::Existing();
    return world && world->Raycast(ray, maxDistance, layerMask, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    auto* world = PhysicsWorld::Existing();
    return world ? world->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    auto* world = PhysicsWorld::Existing();
    return world ? world->OverlapSphere(position, radius, layerMask) : std::vector<Ref<Collider>>{};
}

void Physics::SyncTransforms() {
    // Calls Sync directly, past the checks that let a query skip it, so transforms moved after an
    // earlier query this frame are read.
    if (auto* world = PhysicsWorld::Existing())
        world->Sync();
}

} // namespace platform
