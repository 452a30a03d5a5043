#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

namespace platform {

// Paints, every frame while it is active, each paintable surface texel within `radius` of its position.
class SpherePainter : public Behaviour {
public:
    Color color = Color::red();
    float radius = 0.1f;

    void LateUpdate() override { Paint(); }
    // Paints now; returns how many texels took the colour.
    int Paint();
};

} // namespace platform
