#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

} // namespace platform
