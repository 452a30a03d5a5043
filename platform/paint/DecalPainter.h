#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/events/Event.h"
#include "platform/physics/Physics.h"

namespace platform {

// Projects its colour along its forward axis onto the paintable surface under it, every frame while it is active:
// a disc of `radius` around the point its ray meets (within `maxDistance`, on `layerMask`).
class DecalPainter : public Behaviour {
public:
    Color color = Color::red();
    float radius = 0.1f;
    float maxDistance = 1;
    int layerMask = Physics::DefaultRaycastLayers;

    // The colour found under the painter, read just before it paints there.
    Event<Color> onColorRead;

    void LateUpdate() override { Paint(); }
    // Paints now; returns how many texels took the colour.
    int Paint();
};

} // namespace platform
