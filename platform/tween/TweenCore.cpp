/*
 * Runs the clock of one tween and turns elapsed time into a pass number, a position within that
 * pass and the callbacks due. Advance (top-level tweens), GotoNested (tweens in a sequence),
 * Restart and Complete all end in MoveTo, which hands the position to the subclass through
 * ApplyAt; Begin must have run Startup before that. A callback may kill the tween, so active_ is
 * tested again after each step that can run one.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace platform {

namespace {
// Frame times summed in floating point miss exact ends by a hair: closer than this is the end.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void TweenCore::SetTarget(const void* key, std::shared_ptr<ObjectLife> life) {
    targetKey_ = key;
    targetLife_ = std::move(life);
}

void TweenCore::SetTarget(const void* key, std::weak_ptr<const void> owner) {
    targetKey_ = key;
    targetOwner_ = std::move(owner);
    hasOwner_ = true;
}

// hasOwner_ is needed because a weak pointer that was never set also reports expired, which would
// make a tween without an owner look dead.
bool TweenCore::TargetAlive() const {
    if (targetLife_ && !targetLife_->alive)
        return false;
    return !hasOwner_ || !targetOwner_.expired();
}

void TweenCore::From(bool) {
    Log::Warning("From is not available on this tween");
}
void TweenCore::From(const TweenValue&, bool) {
    Log::Warning("From is not available on this tween");
}

double TweenCore::FullDuration() const {
    if (duration <= 0)
        return 0;
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

// The copy keeps the function alive while it runs, even if it replaces this same callback through
// a handle.
void TweenCore::Fire(const Callback& callback) {
    if (callback && active_) {
        auto copy = callback;
        Guarded("Tween callback", copy);
    }
}

float TweenCore::EaseOf(float t) const {
    if (easeCurve) {
        float first = easeCurve->firstTime(), last = easeCurve->lastTime();
        return easeCurve->Evaluate(first + t * (last - first));
    }
    return Easing::Evaluate(ease, t, overshoot, period);
}

// Yoyo mirrors time before easing, so odd passes retrace the same curve: a quarter into pass 1
// gives t = 0.75. Incremental adds whole passes after easing: linear, halfway through pass 2,
// gives 2.5. A zero-length tween counts as at its end.
float TweenCore::Eased(double position, int loop) const {
    float t = duration > 0 ? static_cast<float>(position / duration) : 1.f;
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1 - t;
    float e = EaseOf(t);
    if (loopType == LoopType::Incremental)
        e += static_cast<float>(loop);
    return e;
}

void TweenCore::Begin() {
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    started_ = true;
    Guarded("Tween start", [this] { Startup(); });
    if (!startFired_) {
        startFired_ = true;
        Fire(onStart);
    }
}

// With duration 2 and 3 loops, e = 3 is pass 1 at position 1, and e = 4 is pass 2 at position 0
// with two passes done. The exact end, e = 6, stays in pass 2 at position 2 instead of opening a
// fourth pass.
void TweenCore::MoveTo(double e, bool callbacks) {
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    double full = FullDuration();
    if (duration > 0) {
        double passes = std::round(e / duration);
        if (std::fabs(e - passes * duration) < kTimeEpsilon)
            e = passes * duration;
    }
    e = std::clamp(e, 0.0, full);
    elapsed_ = e;
    int loop = 0;
    double position = duration;
    if (e >= full)
        loop = loops < 0 ? 0 : std::max(loops, 1) - 1;
    else {
        loop = static_cast<int>(std::floor(e / duration));
        position = e - loop * static_cast<double>(duration);
    }
    Guarded("Tween update", [&] { ApplyAt(position, loop); });
    bool wasComplete = complete_;
    complete_ = e >= full;
    int done = complete_ ? std::max(loops, 1) : loop;
    // A silent move still updates the pass count, so passes replayed after a rewind report
    // OnStepComplete again.
    if (!callbacks) {
        completedLoops_ = done;
        return;
    }
    Fire(onUpdate);
    // One long frame can finish several passes; each gets its own callback unless one of them
    // kills the tween.
    while (active_ && completedLoops_ < done) {
        ++completedLoops_;
        Fire(onStepComplete);
    }
    completedLoops_ = done;
    if (!active_ || !complete_ || wasComplete)
        return;
    Fire(onComplete);
    if (active_ && autoKill && !nested_)
        Kill();
}

void TweenCore::Advance(double dt) {
    if (!playing() || nested_)
        return;
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay - kTimeEpsilon)
            return;
        // Time beyond the delay is carried into the tween: delay 0.5 with 0.4 elapsed and a 0.25
        // frame leaves dt = 0.15. Raising to the delay first keeps dt from going negative when the
        // sum falls a hair short.
        delayElapsed_ = std::max<double>(delayElapsed_, delay);
        dt = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    if (!started_) {
        Begin();
        if (!active_)
            return;
    }
    MoveTo(elapsed_ + dt, true);
}

void TweenCore::GotoNested(double e, bool forward) {
    if (!active_)
        return;
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    // Moving backward over a tween that never started has nothing to undo, and starting it would
    // capture values too early.
    if (!started_) {
        if (!forward)
            return;
        Begin();
        if (!active_)
            return;
    }
    MoveTo(e, forward);
}

void TweenCore::Restart() {
    if (!active_)
        return;
    if (started_)
        MoveTo(0, false);
    // MoveTo(0) marks a zero-length tween complete again, so the flag must be cleared after it.
    complete_ = false;
    completedLoops_ = 0;
    delayElapsed_ = 0;
    playing_ = true;
}

void TweenCore::Complete() {
    if (!active_ || loops < 0)
        return;
    delayElapsed_ = delay;
    if (!started_) {
        Begin();
        if (!active_)
            return;
    }
    MoveTo(FullDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (!active_)
        return;
    if (complete) {
        Complete();
        // Complete may already have killed an auto-kill tween; going on would run onKill twice.
        if (!active_)
            return;
    }
    auto onKilled = onKill;
    // Cleared before the callback so that a Kill made inside it returns at once. Fire refuses
    // inactive tweens, hence the direct guarded call below.
    active_ = false;
    Killed();
    if (onKilled)
        Guarded("Tween callback", onKilled);
}

void TweenCore::KillQuietly() {
    if (!active_)
        return;
    active_ = false;
    Killed();
}

} // namespace platform
