#pragma once

#include <functional>
#include <memory>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// The chainable settings and controls shared by tween and sequence handles. A handle is a
// shared reference to its tween: copies control the same tween, and every call on an empty or
// killed handle does nothing.
template <class Self> class TweenApi {
public:
    Self& SetDelay(float seconds) {
        return Set([&](TweenCore& c) { c.delay = seconds; });
    }
    // loops -1: without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](TweenCore& c) {
            c.loops = loops == 0 ? 1 : loops;
            c.loopType = type;
        });
    }
    Self& SetEase(Ease ease) { return SetEase(ease, Easing::kDefaultOvershoot, 0); }
    // Back's overshoot, Elastic's amplitude or Flash's count of flashes.
    Self& SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0); }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Set([&](TweenCore& c) {
            c.ease = ease;
            c.easeCurve = nullptr;
            c.overshoot = amplitude;
            c.period = period;
        });
    }
    // The curve over its key span is the progress.
    Self& SetEase(const AnimationCurve& curve) {
        return Set([&](TweenCore& c) { c.easeCurve = std::make_shared<const AnimationCurve>(curve); });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](TweenCore& c) { c.relative = relative; });
    }
    // The duration given is a speed in units (degrees) per second.
    Self& SetSpeedBased(bool speedBased = true) {
        return Set([&](TweenCore& c) { c.speedBased = speedBased; });
    }
    // true: runs on unscaled time (goes on at time scale 0).
    Self& SetUpdate(bool unscaledTime) {
        return Set([&](TweenCore& c) { c.unscaled = unscaledTime; });
    }
    Self& SetAutoKill(bool autoKill = true) {
        return Set([&](TweenCore& c) { c.autoKill = autoKill; });
    }
    Self& SetId(const TweenId& id) {
        return Set([&](TweenCore& c) { c.id = id; });
    }
    Self& SetTarget(Object* target) {
        return Set([&](TweenCore& c) { c.SetTarget(target, target ? target->Life() : nullptr); });
    }
    // The target jumps to the end value (or an offset from its current value) now and tweens back.
    Self& From(bool relative = false) {
        return Set([&](TweenCore& c) { c.From(relative); });
    }
    Self& From(const TweenValue& from, bool relative = false) {
        return Set([&](TweenCore& c) { c.From(from, relative); });
    }

    Self& OnStart(TweenCore::Callback fn) {
        return Set([&](TweenCore& c) { c.onStart = std::move(fn); });
    }
    Self& OnUpdate(TweenCore::Callback fn) {
        return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); });
    }
    Self& OnStepComplete(TweenCore::Callback fn) {
        return Set([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(TweenCore::Callback fn) {
        return Set([&](TweenCore& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(TweenCore::Callback fn) {
        return Set([&](TweenCore& c) { c.onKill = std::move(fn); });
    }

    void Kill(bool complete = false) const {
        Do([&](TweenCore& c) { c.Kill(complete); });
    }
    void Pause() const {
        Do([](TweenCore& c) { c.Pause(); });
    }
    void Play() const {
        Do([](TweenCore& c) { c.Play(); });
    }
    void Restart() const {
        Do([](TweenCore& c) { c.Restart(); });
    }
    void Complete() const {
        Do([](TweenCore& c) { c.Complete(); });
    }

    // Not killed.
    bool IsActive() const { return core_ && core_->active(); }
    bool IsPlaying() const { return core_ && core_->playing(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    float Duration() const { return core_ ? static_cast<float>(core_->FullDuration()) : 0; }
    float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed()) : 0; }
    // Holds a tween (killed or not).
    explicit operator bool() const { return core_ != nullptr; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    TweenApi() = default;
    explicit TweenApi(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    template <class F> Self& Set(F&& fn) {
        if (core_ && core_->active())
            fn(*core_);
        return static_cast<Self&>(*this);
    }
    template <class F> void Do(F&& fn) const {
        if (core_)
            fn(*core_);
    }

    std::shared_ptr<TweenCore> core_;
};

} // namespace platform
