/*
 * Runs the waits of tasks from one static state: timers, frame waits, polled conditions, posted
 * calls and worker threads. The Add functions queue entries, and Pump collects those that are due
 * and fires them, which completes a CompletionSource and so resumes the awaiting coroutines.
 * Mutexes guard only the posted calls and the worker list; the other lists belong to the main
 * loop. Reset joins the workers, raises the epoch, empties the queues and destroys the coroutine
 * frames still alive.
 */
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "platform/base/ErrorText.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"

namespace platform {

namespace {

struct Timer {
    double due;
    bool unscaled;
    long frame;
    std::function<void()> fire;
    // Shared with the cancellation callback: whichever of firing and cancelling comes first sets
    // it, and the other then does nothing.
    std::shared_ptr<bool> done;
    CancellationToken token;
    long registration;
};
struct FrameWait {
    long until;
    std::function<void()> fire;
};
struct Condition {
    long frame;
    std::function<bool()> ready;
    std::function<void()> fire;
};
struct Worker {
    std::thread thread;
    // Set by the thread as its last step, so the main loop joins only threads that are about to
    // end and hardly waits.
    std::shared_ptr<std::atomic<bool>> done;
};

struct SchedulerState {
    std::vector<Timer> timers;
    std::vector<FrameWait> frameWaits;
    std::vector<Condition> conditions;
    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
    std::mutex workerMutex;
    std::vector<Worker> workers;
    std::set<void*> frames;
    long epoch = 1;
    TaskScheduler::UnobservedHandler unobserved;
};

SchedulerState& S() {
    // Built on first use, so a coroutine started during static initialisation already finds it.
    static SchedulerState s;
    return s;
}

} // namespace

namespace detail {
void TrackFrame(std::coroutine_handle<> h) {
    S().frames.insert(h.address());
}
void UntrackFrame(std::coroutine_handle<> h) {
    S().frames.erase(h.address());
}
long TaskEpoch() {
    return S().epoch;
}
void ReportUnobserved(std::exception_ptr error) {
    // Rethrown only to learn its type: a cancelled task is a normal end and is not reported.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;
    } catch (...) {
    }
    auto& handler = S().unobserved;
    if (handler)
        Guarded("unobserved task error handler", [&] { handler(error); });
    else
        Log::Error("Unobserved task error: " + ErrorText(error));
}
} // namespace detail

void TaskScheduler::Pump() {
    auto& s = S();
    std::vector<std::function<void()>> posted;
    {
        // The calls are taken under the lock but run without it, so a posted call may itself call
        // Post; that new call waits for the next pump.
        std::lock_guard lock(s.postMutex);
        posted.swap(s.posted);
    }
    for (auto& fn : posted)
        Guarded("posted main-loop call", fn);
    JoinFinishedWorkers();

    // Callbacks are gathered first and run after the scans, because one may add a timer or wait,
    // and changing a vector while erase_if walks it is not allowed.
    std::vector<std::function<void()>> fire;
    const long frame = Time::frameCount;
    std::erase_if(s.timers, [&](Timer& t) {
        if (*t.done)
            return true;
        double now = t.unscaled ? Time::unscaledTime : Time::time;
        // A timer does not fire in the frame that added it, even with no delay: one added in frame
        // 10 can fire from frame 11 on.
        if (frame > t.frame && now >= t.due) {
            *t.done = true;
            t.token.Unregister(t.registration);
            fire.push_back(std::move(t.fire));
            return true;
        }
        return false;
    });
    std::erase_if(s.frameWaits, [&](FrameWait& w) {
        if (frame >= w.until) {
            fire.push_back(std::move(w.fire));
            return true;
        }
        return false;
    });
    // ready is caller code that may add conditions, so the list is moved out first. New entries go
    // into the emptied list, and those not yet ready are put back beside them.
    auto conditions = std::move(s.conditions);
    s.conditions.clear();
    for (auto& c : conditions) {
        bool ready = false;
        // An entry for which Guarded returns false is dropped without firing. WaitUntilAsync
        // catches exceptions in its own wrapper, so its waits do not rely on this.
        if (frame > c.frame && !Guarded("task wait condition", [&] { ready = c.ready(); }))
            continue;
        if (ready)
            fire.push_back(std::move(c.fire));
        else
            s.conditions.push_back(std::move(c));
    }
    for (auto& fn : fire)
        Guarded("task continuation", fn);
}

void TaskScheduler::Post(std::function<void()> fn) {
    auto& s = S();
    std::lock_guard lock(s.postMutex);
    s.posted.push_back(std::move(fn));
}

void TaskScheduler::SetUnobservedHandler(UnobservedHandler handler) {
    S().unobserved = std::move(handler);
}

int TaskScheduler::PendingCount() {
    auto& s = S();
    std::lock_guard lock(s.postMutex);
    // A cancelled timer stays in the list until the next pump removes it, so those marked done are
    // not counted.
    int timers = static_cast<int>(std::count_if(s.timers.begin(), s.timers.end(), [](auto& t) { return !*t.done; }));
    return timers + static_cast<int>(s.frameWaits.size() + s.conditions.size() + s.posted.size());
}

void TaskScheduler::AddTimer(double due, bool unscaled, std::function<void()> fire, const CancellationToken& token,
                             std::function<void()> cancelled) {
    auto done = std::make_shared<bool>(false);
    // With an already cancelled token, Register runs this callback at once. done is then true
    // below, and no timer is queued.
    long registration = token.Register([done, cancelled] {
        if (*done)
            return;
        *done = true;
        if (cancelled)
            cancelled();
    });
    if (!*done)
        S().timers.push_back(Timer{due, unscaled, Time::frameCount, std::move(fire), done, token, registration});
}

void TaskScheduler::AddFrameWait(long frames, std::function<void()> fire) {
    // Waits at least one frame. Called in frame 10, 3 gives frame 13, while 0 or a negative count
    // gives frame 11.
    S().frameWaits.push_back(FrameWait{Time::frameCount + std::max(1L, frames), std::move(fire)});
}

void TaskScheduler::AddCondition(std::function<bool()> ready, std::function<void()> fire) {
    S().conditions.push_back(Condition{Time::frameCount, std::move(ready), std::move(fire)});
}

void TaskScheduler::StartWorker(std::function<void()> body) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([body = std::move(body), done] {
        // body must not let an exception out, as that would end the process; RunOnWorker catches
        // its own.
        body();
        done->store(true);
    });
    auto& s = S();
    std::lock_guard lock(s.workerMutex);
    s.workers.push_back(Worker{std::move(thread), done});
}

void TaskScheduler::JoinFinishedWorkers() {
    auto& s = S();
    std::lock_guard lock(s.workerMutex);
    std::erase_if(s.workers, [](Worker& w) {
        if (!w.done->load())
            return false;
        w.thread.join();
        return true;
    });
}

void TaskScheduler::Reset() {
    auto& s = S();
    std::vector<Worker> workers;
    {
        std::lock_guard lock(s.workerMutex);
        workers.swap(s.workers);
    }
    // These workers have ended before the posted queue is cleared below, so results they posted
    // are discarded with it.
    for (auto& w : workers)
        w.thread.join();
    // Raised before the frames are destroyed, so that a continuation run from here on sees a stale
    // epoch and leaves its frame alone.
    ++s.epoch;
    s.timers.clear();
    s.frameWaits.clear();
    s.conditions.clear();
    {
        std::lock_guard lock(s.postMutex);
        s.posted.clear();
    }
    // Destroying a frame runs the destructors of its locals and UntrackFrame, which can change the
    // set, so each round takes the first entry afresh instead of iterating.
    while (!s.frames.empty()) {
        void* address = *s.frames.begin();
        s.frames.erase(s.frames.begin());
        std::coroutine_handle<>::from_address(address).destroy();
    }
    s.unobserved = nullptr;
}

Task<> Delay(double seconds, CancellationToken token, bool ignoreTimeScale) {
    CompletionSource<> source;
    if (token.IsCancellationRequested()) {
        source.TrySetCanceled();
        return source.GetTask();
    }
    // Pump compares the due time with the clock chosen by the same flag. At time 12, a delay of
    // 1.5 is due at 13.5 on that clock.
    double now = ignoreTimeScale ? Time::unscaledTime : Time::time;
    TaskScheduler::AddTimer(
        now + seconds, ignoreTimeScale, [source]() mutable { source.TrySetResult(); }, token,
        [source]() mutable { source.TrySetCanceled(); });
    return source.GetTask();
}

Task<> DelayFrame(int frames) {
    CompletionSource<> source;
    TaskScheduler::AddFrameWait(frames, [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

Task<> NextFrameAsync() {
    return DelayFrame(1);
}

Task<> WaitUntilAsync(std::function<bool()> ready) {
    CompletionSource<> source;
    // A throwing condition fails the wait instead of leaving it pending for ever.
    auto checked = [ready = std::move(ready), source]() mutable {
        try {
            return ready();
        } catch (...) {
            // Returning true ends the polling. The TrySetResult that then fires does nothing,
            // since the error has already completed the task.
            source.TrySetException(std::current_exception());
            return true;
        }
    };
    TaskScheduler::AddCondition(std::move(checked), [source]() mutable { source.TrySetResult(); });
    return source.GetTask();
}

// Each task reports its own index and the first report wins. If several are done already, the
// lowest index wins, because OnCompleted runs at once for them. With an empty list nothing
// completes the returned task.
Task<int> WhenAny(std::vector<Task<>> tasks) {
    CompletionSource<int> source;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i)
        tasks[i].OnCompleted([source, i]() mutable { source.TrySetResult(i); });
    return source.GetTask();
}

} // namespace platform
