/*
 * Builds tweens that drive a callback instead of an object's property: Float runs a tweener over a
 * private number, and DelayedCall is a sequence of an interval followed by a callback.
 */
#include "platform/tween/VirtualTween.h"

#include <memory>

#include "platform/tween/Tweens.h"

namespace platform {

Tween VirtualTween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Getter and setter share ownership of this number, so it lives as long as the tweener that
    // holds them.
    auto value = std::make_shared<float>(from);
    auto core = std::make_shared<PropertyTweener<float>>([value] { return *value; },
                                                         [value, fn = std::move(onUpdate)](const float& v) {
                                                             *value = v;
                                                             // An empty callback is allowed; the number still
                                                             // advances.
                                                             if (fn)
                                                                 fn(v);
                                                         },
                                                         to, duration);
    return Tweens::Start(core);
}

Tween VirtualTween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    return Tweens::Sequence().AppendInterval(delay).AppendCallback(std::move(fn)).SetUpdate(ignoreTimeScale);
}

} // namespace platform
