/*
 * Waits a delay picked by attemptCount, runs the callback, then moves on to the next delay and
 * stays at the last one. Stop goes back to the first delay and cancels pending waits through a
 * shared cancellation source.
 */
#include "framework/common/ExpBackoff.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/tasks/TaskScheduler.h"

void ExpBackoff::Init(std::function<void()> callback, std::vector<float> delays, std::string name) {
    Callback = std::move(callback);
    Delays = delays.empty() ? DefaultDelays : std::move(delays);
    name_ = std::move(name);
}

platform::Task<> ExpBackoff::Restart() {
    DebugLog("CallBack Started.");
    // These locals outlast the object, so that after the callback the code can tell whether
    // members may still be touched.
    auto cts = cts_;
    std::weak_ptr<int> alive = alive_;
    const int last = std::max(0, static_cast<int>(Delays.size()) - 1);
    // With the default delays, attempt 0 waits 1 s, attempt 2 waits 5 s and attempt 6 waits 60 s.
    float delay = Delays.empty() ? 0.f : Delays[static_cast<std::size_t>(std::clamp(attemptCount, 0, last))];
    bool failed = false;
    try {
        co_await platform::Delay(delay, cts->Token());
        DebugLog("CallBack Invoked After " + platform::FormatFloat(delay) + " Seconds.");
        if (Callback)
            Callback();
    } catch (const platform::OperationCanceled&) {
        co_return;
    } catch (...) {
        failed = true;
    }
    if (alive.expired())
        co_return;
    if (failed)
        DebugLog("CallBack Failed.");
    // A callback that threw counts as an attempt as well; a cancelled wait returned above and does
    // not.
    attemptCount = std::clamp(attemptCount + 1, 0, std::max(0, static_cast<int>(Delays.size()) - 1));
}

void ExpBackoff::Stop() {
    DebugLog("CallBack Stopped.");
    attemptCount = 0;
    cts_->Cancel();
    // A cancelled source stays cancelled, so later restarts need a fresh one.
    cts_ = std::make_shared<platform::CancellationTokenSource>();
}

void ExpBackoff::DebugLog(const std::string& message) const {
    platform::Log::Info(TAG + " - " + message + " :: Name= " + name_ + " Attempt= " + std::to_string(attemptCount));
}
