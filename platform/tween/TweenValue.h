#pragma once

#include <variant>

#include "platform/engine/Color.h"
#include "platform/engine/Math.h"

namespace platform {

// A start value given to From: the kind must match the tweened property (int tweens take a float).
using TweenValue = std::variant<float, Vector2, Vector3, Color>;

} // namespace platform
