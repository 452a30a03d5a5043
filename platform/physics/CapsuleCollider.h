#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one local axis; `height` is the full length, caps included.
class CapsuleCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1; // 0 X, 1 Y, 2 Z

    ColliderShape Shape() const override;
};

} // namespace platform
