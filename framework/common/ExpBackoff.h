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

    std::vector<float> Delays;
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
};
