/*
 * Posts each value to the scheduler with a shared alive flag, so late callbacks skip a destroyed
 * reporter.
 */
#include "framework/core/LoadingProgressReporter.h"

#include "platform/tasks/TaskScheduler.h"

void LoadingProgressReporter::Report(float value) {
    platform::TaskScheduler::Post([this, alive = alive_, value] {
        if (*alive)
            ProgressChanged.Invoke(value);
    });
}
