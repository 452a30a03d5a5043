/*
 * Finds a graphic's rectangle and canvas, and tests screen points against the rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return transform()->AsRect();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>().Get();
}

// False without a RectTransform; raycastTarget is not consulted here, so callers check it.
bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

} // namespace platform
