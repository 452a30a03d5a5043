#pragma once

#include <functional>
#include <memory>

#include "platform/anim/AnimationCurve.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenValue.h"

namespace platform {

// The state and clock of one tween (a tweener or a sequence); handles share it.
//
// Time: the delay runs first; the first advance after it captures the start values and calls
// OnStart (once in the tween's life). Each advance then moves the position, writes the value,
// calls OnUpdate, OnStepComplete for every pass it finished and OnComplete at the end, after which
// an auto-killed tween is killed (OnKill). A tween whose target was destroyed is killed quietly:
// no callback runs. Every callback and value write runs guarded.
class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(float duration) : duration(duration) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    float delay = 0;
    // Seconds of one pass; for a speed-based tween, units per second until it starts.
    float duration;
    int loops = 1; // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> easeCurve;
    float overshoot = Easing::kDefaultOvershoot;
    float period = 0;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    TweenId id;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // The object tweened: found by the target operations; its destruction ends the tween.
    void SetTarget(const void* key, std::shared_ptr<ObjectLife> life);
    // A target that lives as long as a shared owner (materials).
    void SetTarget(const void* key, std::weak_ptr<const void> owner);
    const void* target() const { return targetKey_; }
    bool TargetAlive() const;

    // Jumps to the start value now and tweens back to the current value.
    virtual void From(bool relative);
    virtual void From(const TweenValue& from, bool relative);

    bool active() const { return active_; }
    bool playing() const { return active_ && playing_ && !complete_; }
    bool complete() const { return complete_; }
    bool nested() const { return nested_; }
    double elapsed() const { return elapsed_; }
    // Every pass (infinite without end); 0 for a zero-length tween.
    double FullDuration() const;

    // A frame of a top-level tween.
    void Advance(double deltaTime);
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start values and its delay, playing.
    void Restart();
    // To the end at once, with its callbacks; tweens without end cannot be completed.
    void Complete();
    void Kill(bool complete = false);
    void KillQuietly();

    // Owned by a sequence from now on: it moves the tween with GotoNested.
    void Nest() { nested_ = true; }
    void GotoNested(double elapsed, bool forward);

protected:
    virtual void Startup() = 0;
    virtual void ApplyAt(double position, int loop) = 0;
    virtual void Killed() {}
    // Progress of a pass at `position` with the loop kind and the easing applied.
    float Eased(double position, int loop) const;
    float EaseOf(float t) const;
    void Fire(const Callback& callback);

private:
    void Begin();
    void MoveTo(double elapsed, bool callbacks);

    const void* targetKey_ = nullptr;
    std::shared_ptr<ObjectLife> targetLife_;
    std::weak_ptr<const void> targetOwner_;
    bool hasOwner_ = false;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool nested_ = false;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int completedLoops_ = 0;
};

} // namespace platform
