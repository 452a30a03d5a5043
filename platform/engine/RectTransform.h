#pragma once

#include "platform/engine/Transform.h"

namespace platform {

// A transform laid out in its parent's rectangle (UI objects).
class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};

} // namespace platform
