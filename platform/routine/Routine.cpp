/*
 * Turns each co_await of a routine into a wait recorded in its RoutineState: the kind, the frame
 * and pass it began in, and a deadline, predicate or child where needed. The returned Suspend
 * always suspends, so the coroutine goes on only when its handle is resumed. The promise's state
 * pointer must be set before the first co_await, because the wait is written through it. Routine
 * owns the coroutine frame until it is moved from or released.
 */
#include "platform/routine/Routine.h"

#include "platform/base/Time.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/routine/RoutineState.h"

namespace platform {

long CurrentRoutinePass();

namespace {
Routine::promise_type::Suspend Mark(RoutineState* s, RoutineWait kind) {
    s->wait = kind;
    s->frame = Time::frameCount;
    s->pass = CurrentRoutinePass();
    return {};
}
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old frame must go before its handle is overwritten; clearing the other handle leaves
        // a single owner to destroy the new one.
        if (handle_)
            handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSeconds w) {
    // An absolute deadline on the Time::time clock: 0.5 seconds from 12.0 gives 12.5.
    state->until = Time::time + w.seconds;
    return Mark(state, RoutineWait::Seconds);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    state->until = Time::realtimeSinceStartup + w.seconds;
    return Mark(state, RoutineWait::Realtime);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(NextFrame) {
    return Mark(state, RoutineWait::NextFrame);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return Mark(state, RoutineWait::FixedUpdate);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Mark(state, RoutineWait::EndOfFrame);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitUntil w) {
    state->predicate = std::move(w.predicate);
    // Set on each wait, since WaitWhile shares the Until kind and may have left it true.
    state->invert = false;
    return Mark(state, RoutineWait::Until);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(WaitWhile w) {
    state->predicate = std::move(w.predicate);
    state->invert = true;
    return Mark(state, RoutineWait::Until);
}

// A child that is not launched is destroyed along with its frame, without having run.
Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine child) {
    // A routine whose owner went away meanwhile starts nothing more.
    if (state->runner && !state->finished)
        state->child = state->runner->Launch(std::move(child));
    return Mark(state, RoutineWait::Child);
}

bool RoutineHandle::Running() const {
    // The state is held weakly, so a handle may outlive its routine and then reads as not running.
    auto s = state_.lock();
    return s && !s->finished;
}

} // namespace platform
