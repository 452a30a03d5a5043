#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens with no target of their own.
class VirtualTween {
public:
    // A float from `from` to `to`, handed to onUpdate at every step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls fn once after `delay` seconds (unscaled unless told otherwise).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);
};

} // namespace platform
