#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

// The world's settings and queries. The world steps once per fixed-update pass (Time::fixedDeltaTime): transforms
// moved by code are read in before each step and bodies write their pose back after it, then trigger and collision
// callbacks go out. Queries see the world as of the last step or the first query of the frame (whichever is later),
// plus collider switches made since; SyncTransforms reads moved transforms in at once.
class Physics {
public:
    static Vector3 gravity;

    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray meets within maxDistance on the mask's layers, triggers included; disabled
    // colliders and inactive objects are never hit, nor colliders the ray starts inside.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    // Every collider the ray meets, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Colliders touching or inside the sphere, triggers included. Not a ray cast: every layer by default.
    static std::vector<Ref<Collider>> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers);

    static void SyncTransforms();
};

} // namespace platform
