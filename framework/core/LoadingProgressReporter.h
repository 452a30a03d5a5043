#pragma once

#include <memory>

#include "platform/events/Event.h"

// Start-up progress 0..1; each report reaches the listeners on the main loop, in order, after the
// reporting step has moved on.
class LoadingProgressReporter {
public:
    platform::Event<float> ProgressChanged;

    LoadingProgressReporter() = default;
    LoadingProgressReporter(const LoadingProgressReporter&) = delete;
    LoadingProgressReporter& operator=(const LoadingProgressReporter&) = delete;
    ~LoadingProgressReporter() { *alive_ = false; }

    void Report(float value);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
