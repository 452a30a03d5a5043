/*
 * Returns the first raycast hit that is not on the held item, or nothing; that it is the nearest
 * rests on RaycastAll listing hits by distance.
 */
#include "game/mechanics/ea_gg_series/EaCarryRay.h"

#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

using namespace platform;

std::optional<RaycastHit> EaCarryRay::NearestBesides(const Ray& ray, float maxDistance, int layerMask,
                                                     const Transform* held) {
    for (auto& hit : Physics::RaycastAll(ray, maxDistance, layerMask))
        if (!held || !hit.transform()->IsChildOf(held))
            return std::move(hit);
    return std::nullopt;
}
