#pragma once

#include <optional>

#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

// The ea carry levels' cursor ray: the nearest hit not on the held item, whose own collider would otherwise lift
// it toward the camera frame after frame.
struct EaCarryRay {
    static std::optional<platform::RaycastHit> NearestBesides(const platform::Ray& ray, float maxDistance,
                                                              int layerMask, const platform::Transform* held);
};
