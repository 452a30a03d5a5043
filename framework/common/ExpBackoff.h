#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

// Retry timer: successive restarts wait 1, 2, 5, 10, 25, 45 and then 60 s before calling back.
class ExpBackoff {
public:
    static inline const std::string TAG = "ExponentialBackoff";

    ExpBackoff() = default;
    ExpBackoff(const ExpBackoff&) = delete;
    ExpBackoff& operator=(const ExpBackoff&) = delete;
    ~ExpBackoff() { cts_->Cancel(); }

    static inline const std::vector<float> DefaultDelays{1, 2, 5, 10, 25, 45, 60};

    // The defaults until Init, so a restart before Init waits and counts like any other.
    std::vector<float> Delays = DefaultDelays;
    std::function<void()> Callback;
    int attemptCount = 0;

    // `name` is what the log lines call the callback.
    void Init(std::function<void()> callback, std::vector<float> delays = {}, std::string name = "Callback");
    // Waits the current delay, then calls back; callers start it without awaiting.
    platform::Task<> Restart();
    // Resets the index and abandons waits under way; a later Restart waits and fires normally.
    void Stop();
    void DebugLog(const std::string& message) const;

private:
    std::string name_ = "Callback";
    std::shared_ptr<platform::CancellationTokenSource> cts_ = std::make_shared<platform::CancellationTokenSource>();
    // A callback may end the back-off's owner, and the back-off with it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
