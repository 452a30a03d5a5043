#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/Time.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform {

// Waits and hand-offs of tasks, pumped by the engine at the per-frame update step.
class TaskScheduler {
public:
    using UnobservedHandler = std::function<void(std::exception_ptr)>;

    static void Pump();
    // Any thread: run fn on the main loop at the next pump, in posting order.
    static void Post(std::function<void()> fn);
    static void SetUnobservedHandler(UnobservedHandler handler);
    static int PendingCount();
    // Ends waiting tasks and joins workers (engine shutdown).
    static void Reset();

    // Registration used by the waits below.
    static void AddTimer(double due, bool unscaled, std::function<void()> fire, const CancellationToken& token,
                         std::function<void()> cancelled);
    static void AddFrameWait(long frames, std::function<void()> fire);
    static void AddCondition(std::function<bool()> ready, std::function<void()> fire);
    // Runs body on its own thread; finished threads are joined at the next pump, the rest at shutdown.
    static void StartWorker(std::function<void()> body);

private:
    static void JoinFinishedWorkers();
};

// Scaled game-time delay (unscaled with ignoreTimeScale); cancellation fails it with OperationCanceled.
Task<> Delay(double seconds, CancellationToken token = {}, bool ignoreTimeScale = false);
Task<> DelayFrame(int frames);
// Named apart from the routine waits NextFrame and WaitUntil, which game code uses.
Task<> NextFrameAsync();
Task<> WaitUntilAsync(std::function<bool()> ready);

// Completes as the task does, or fails with TimeoutError after `seconds` of scaled time.
// Continuations below run inside the task's own completion, so they hold its state by plain pointer.
template <class T> Task<T> WithTimeout(Task<T> task, double seconds) {
    CompletionSource<T> source;
    CancellationTokenSource timer;
    auto* s = task.StateRef().get();
    s->OnDone([source, s, timer]() mutable {
        timer.Cancel();
        if (s->error)
            source.TrySetException(s->error);
        else if constexpr (std::is_void_v<T>)
            source.TrySetResult();
        else
            source.TrySetResult(*s->value);
    });
    TaskScheduler::AddTimer(
        Time::time + seconds, false,
        [source]() mutable { source.TrySetException(std::make_exception_ptr(TimeoutError())); }, timer.Token(),
        nullptr);
    return source.GetTask();
}

// Index of the first task to complete (errors count as completion).
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class T> Task<> AsVoid(Task<T> task) {
    CompletionSource<> source;
    auto* s = task.StateRef().get();
    s->OnDone([source, s]() mutable {
        if (s->error)
            source.TrySetException(s->error);
        else
            source.TrySetResult();
    });
    return source.GetTask();
}

// Runs fn on a worker thread; its result (or error) completes the task on the main loop.
template <class F> auto RunOnWorker(F fn) -> Task<decltype(fn())> {
    using R = decltype(fn());
    CompletionSource<R> source;
    TaskScheduler::StartWorker([source, fn = std::move(fn)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                fn();
                TaskScheduler::Post([source]() mutable { source.TrySetResult(); });
            } else {
                auto value = fn();
                TaskScheduler::Post([source, value = std::move(value)]() mutable { source.TrySetResult(value); });
            }
        } catch (...) {
            TaskScheduler::Post([source, e = std::current_exception()]() mutable { source.TrySetException(e); });
        }
    });
    return source.GetTask();
}

// Reports progress values to the main loop, in order.
template <class T> class Progress {
public:
    explicit Progress(std::function<void(T)> handler)
        : handler_(std::make_shared<std::function<void(T)>>(std::move(handler))) {}
    void Report(T value) const {
        TaskScheduler::Post([h = handler_, value] { (*h)(value); });
    }

private:
    std::shared_ptr<std::function<void(T)>> handler_;
};

} // namespace platform
