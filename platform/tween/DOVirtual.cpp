/*
 * Makes tweens without a target object: Float animates a number kept in a shared cell, and
 * DelayedCall is a sequence of an interval and a callback.
 */
#include "platform/tween/DOVirtual.h"

#include <memory>

#include "platform/tween/DOTween.h"

namespace platform {

Tween DOVirtual::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Getter and setter both own this cell, so it lives as long as the tweener's lambdas, and the
    // getter reads back the last value set.
    auto value = std::make_shared<float>(from);
    auto core = std::make_shared<PropertyTweener<float>>([value] { return *value; },
                                                         [value, fn = std::move(onUpdate)](const float& v) {
                                                             *value = v;
                                                             if (fn)
                                                                 fn(v);
                                                         },
                                                         to, duration);
    return DOTween::Start(core);
}

Tween DOVirtual::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return DOTween::Sequence().AppendInterval(delay).AppendCallback(std::move(fn)).SetUpdate(ignoreTimeScale);
}

} // namespace platform
