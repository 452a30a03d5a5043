#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/RectTransform.h"

namespace platform {

class Canvas;

// Something drawn on a canvas: a colour over its rectangle, and whether pointer rays stop on it.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above or on the object.
    Canvas* canvas() const;
    // The screen point falls inside the rectangle.
    bool Raycast(Vector2 screenPoint) const;
};

} // namespace platform
