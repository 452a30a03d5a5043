#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

// Sends the polled pointer (mouse button 0) to handlers at the start of each frame: down, up, click, begin-drag,
// drag and end-drag go to the topmost target under the pointer, UI elements first (canvases by sorting order,
// then later siblings on top), then the nearest collider through the main camera. Drags go to the object that
// took the press, and a click needs the release over the object that took the press. A behaviour's
// OnMouseDown/OnMouseDrag/OnMouseUp go to the object of the collider under the pointer at the press.
class EventSystem {
public:
    // Plugs into the frame; idempotent, and again after each engine shutdown. Canvases and controls call it.
    static void Install();
    static bool IsInstalled();

    // The pointer was over a UI element that takes rays at the start of this frame.
    static bool IsPointerOverGameObject();
    // The pointer of the current or last press.
    static const PointerEventData& pointer();
    // Distance in pixels from the press before a drag begins.
    static float pixelDragThreshold;

    // The topmost UI element taking rays under the screen point (layout as of the last sync).
    static RaycastResult RaycastUI(Vector2 screenPoint);
    // The topmost target under the screen point: a UI element, else a collider seen through the main camera.
    static RaycastResult Raycast(Vector2 screenPoint);

private:
    static void Process();
};

} // namespace platform
