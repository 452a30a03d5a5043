#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/RectTransform.h"

namespace platform {

class Camera;

// Screen points and rectangles of UI elements. Overlay canvases lie in screen pixels, so without a camera a
// world point's screen position is its x and y.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's own space; false when the
    // plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // The screen position of the rectangle's centre (where a finger would tap it).
    static Vector2 ScreenCenter(RectTransform& rect);
};

} // namespace platform
