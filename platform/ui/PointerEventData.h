#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform {

enum class InputButton { Left, Right, Middle };

// What a pointer ray hit: a UI element or a collider's object.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector3 worldPosition{0, 0, 0};
    Vector3 worldNormal{0, 0, 0};
    float distance = 0;
    Vector2 screenPosition{0, 0};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The pointer as the event system sends it to handlers (screen pixels from the bottom-left).
struct PointerEventData {
    Vector2 position{0, 0};
    // Movement since the previous frame.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};
    InputButton button = InputButton::Left;
    bool dragging = false;
    // Cleared when a drag goes to another object than the one pressed.
    bool eligibleForClick = false;
    int clickCount = 0;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool used = false;
    void Use() { used = true; }
};

} // namespace platform
