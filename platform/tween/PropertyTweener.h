/*
 * Moves one value of type T from a start to an end through a getter and a setter, leaving the
 * arithmetic to TweenTraits<T>. Startup fixes the start value and the change, and ApplyAt only
 * evaluates them, so Startup has to come first. A From call, made before that, swaps the ends: the
 * current value becomes the end.
 */
#pragma once

#include <functional>
#include <utility>

#include "platform/base/Log.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenTraits.h"

namespace platform {

// Tweens one value read and written through a getter and a setter.
template <class T> class PropertyTweener : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTweener(Getter getter, Setter setter, T end, float duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void From(bool isRelative) override { StartFrom(end_, isRelative); }
    void From(const TweenValue& from, bool isRelative) override {
        if (auto v = TweenTraits<T>::From(from))
            StartFrom(*v, isRelative);
        else
            Log::Warning("From: the start value is not of the tweened kind");
    }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : getter_();
        // After a From call end_ is already an absolute value, so the start is not added to it.
        T end = relative && !hasFrom_ ? TweenTraits<T>::Add(start_, end_) : end_;
        change_ = TweenTraits<T>::Change(start_, end);
        // Up to here duration holds a speed: a distance of 10 at speed 5 becomes 2 seconds.
        if (speedBased)
            duration = duration > 0 ? TweenTraits<T>::Distance(change_) / duration : 0;
    }
    void ApplyAt(double position, int loop) override {
        setter_(TweenTraits<T>::Evaluate(start_, change_, Eased(position, loop)));
    }

private:
    void StartFrom(const T& given, bool isRelative) {
        T current = getter_();
        // given may refer to end_ itself, so from_ has to be computed before end_ is overwritten.
        from_ = isRelative ? TweenTraits<T>::Add(current, given) : given;
        end_ = current;
        hasFrom_ = true;
        setter_(from_);
    }

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
    T from_{};
    bool hasFrom_ = false;
};

} // namespace platform
