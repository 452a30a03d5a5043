#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box centred on `center` in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    ColliderShape Shape() const override;
};

} // namespace platform
