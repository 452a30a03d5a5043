#pragma once

#include "platform/engine/Math.h"

namespace platform {

// A position and rotation in world space.
struct Pose {
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};

    Vector3 Apply(const Vector3& local) const { return position + rotation * local; }
    Vector3 Inverse(const Vector3& world) const { return glm::inverse(rotation) * (world - position); }
    bool operator==(const Pose&) const = default;
};

} // namespace platform
