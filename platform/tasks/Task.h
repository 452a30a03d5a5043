/*
 * Coroutine tasks built on a shared state that holds a value or an error, a done flag and a list
 * of continuations. A coroutine's promise writes its outcome into that state and the final suspend
 * completes it, while CompletionSource completes the same kind of state from ordinary code.
 * Awaiting a pending task adds a continuation that resumes the waiting frame. Nothing here locks,
 * so a task must be awaited and completed on the same thread.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

struct TimeoutError : std::runtime_error {
    TimeoutError() : std::runtime_error("the operation timed out") {}
};
struct OperationCanceled : std::runtime_error {
    OperationCanceled() : std::runtime_error("the operation was canceled") {}
};

namespace detail {
// Coroutine frames of tasks still alive; ended together when the engine shuts down.
void TrackFrame(std::coroutine_handle<> h);
void UntrackFrame(std::coroutine_handle<> h);
long TaskEpoch();
void ReportUnobserved(std::exception_ptr error);

// An optional cannot hold void, so a void task stores a monostate and TaskState needs no second
// version.
template <class T> using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T> struct TaskState {
    std::optional<Stored<T>> value;
    std::exception_ptr error;
    bool done = false;
    std::vector<std::function<void()>> continuations;

    // done is set first, so a continuation that calls OnDone has its function run at once. The
    // list is moved out because the loop must not walk a vector that a continuation could reach.
    void Complete() {
        done = true;
        auto list = std::move(continuations);
        continuations.clear();
        for (auto& c : list)
            c();
    }
    // The first outcome wins: once done, a later value or error is refused with false. This lets a
    // timer and a result race for one task.
    bool TrySetValue(Stored<T> v) {
        if (done)
            return false;
        value = std::move(v);
        Complete();
        return true;
    }
    bool TrySetError(std::exception_ptr e) {
        if (done)
            return false;
        error = std::move(e);
        Complete();
        return true;
    }
    void OnDone(std::function<void()> fn) {
        if (done)
            fn();
        else
            continuations.push_back(std::move(fn));
    }
};
} // namespace detail

// An awaitable operation on the main loop. A task coroutine starts at once and runs to its first wait.
template <class T = void> class Task {
public:
    using State = detail::TaskState<T>;

    // Holds what the void and non-void promises have in common. They are separate types because a
    // promise may not declare both return_value and return_void.
    struct PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        PromiseBase() = default;
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            template <class P> void await_suspend(std::coroutine_handle<P> h) noexcept {
                // The state is copied out before destroy frees the promise that holds it.
                // Completing last means the frame is already gone when a waiter resumes, and
                // nothing of this awaiter may be used after destroy.
                auto s = h.promise().state;
                h.destroy();
                s->Complete();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        // Only records the error; the final suspend that follows marks the task done and wakes the
        // waiters.
        void unhandled_exception() { state->error = std::current_exception(); }
    };

    struct promise_type;

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsCompleted() && state_->error != nullptr; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
    const std::shared_ptr<State>& StateRef() const { return state_; }

    // The result of a completed task; rethrows its error.
    decltype(auto) Result() const {
        if (!IsCompleted())
            throw std::logic_error("task is not completed");
        if (state_->error)
            std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>)
            return *state_->value;
    }

    // Runs the task without awaiting it; an error reaches the unobserved-error handler.
    void Forget() const {
        if (!state_)
            return;
        // The continuation runs inside the state's own completion, so it holds no reference (no cycle).
        State* s = state_.get();
        // If the task has already failed, OnDone runs this at once and the error is reported from
        // within Forget.
        s->OnDone([s] {
            if (s->error)
                detail::ReportUnobserved(s->error);
        });
    }

    // Needs a task with a state: a default-constructed Task has none, and the same holds for
    // co_await.
    void OnCompleted(std::function<void()> fn) const { state_->OnDone(std::move(fn)); }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> s;
            bool await_ready() const noexcept { return s->done; }
            void await_suspend(std::coroutine_handle<> h) {
                // Remembers the epoch in which the wait began. TaskScheduler::Reset raises it and
                // destroys the waiting frames, so on a mismatch h points to a dead frame and must
                // not be resumed.
                long epoch = detail::TaskEpoch();
                s->continuations.push_back([h, epoch] {
                    if (epoch == detail::TaskEpoch())
                        h.resume();
                });
            }
            decltype(auto) await_resume() {
                if (s->error)
                    std::rethrow_exception(s->error);
                // Gives an rvalue reference into the shared state. Initialising an object from it
                // moves the value away, so a second await of the same task can find a moved-from
                // value.
                if constexpr (!std::is_void_v<T>)
                    return std::move(*s->value);
            }
        };
        return Awaiter{state_};
    }

    // The returned task is already done, so awaiting it goes on without suspending.
    static Task FromResult(detail::Stored<T> v = {}) {
        auto s = std::make_shared<State>();
        s->TrySetValue(std::move(v));
        return Task(s);
    }
    static Task FromError(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->TrySetError(std::move(e));
        return Task(s);
    }

private:
    std::shared_ptr<State> state_;
};

template <class T> struct Task<T>::promise_type : Task<T>::PromiseBase {
    // The frame is listed from the promise's construction to its destruction, so a shutdown can
    // find and destroy coroutines that are still suspended.
    promise_type() { detail::TrackFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    ~promise_type() { detail::UntrackFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    Task get_return_object() { return Task(this->state); }
    template <class V> void return_value(V&& v) { this->state->value = std::forward<V>(v); }
};

template <> struct Task<void>::promise_type : Task<void>::PromiseBase {
    promise_type() { detail::TrackFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    ~promise_type() { detail::UntrackFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    Task get_return_object() { return Task(this->state); }
    void return_void() { this->state->value = std::monostate{}; }
};

// A task completed from outside; completing it a second time does nothing.
template <class T = void> class CompletionSource {
public:
    // Copies of a source share this state, so callbacks can capture the source by value and still
    // complete the same task.
    CompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }
    template <class V = detail::Stored<T>> bool TrySetResult(V&& v = {}) {
        return state_->TrySetValue(std::forward<V>(v));
    }
    bool TrySetException(std::exception_ptr e) { return state_->TrySetError(std::move(e)); }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }
    bool IsCompleted() const { return state_->done; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

} // namespace platform
