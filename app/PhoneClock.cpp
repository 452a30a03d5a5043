/*
 * Derives the app's wall clock from the start time, the engine's elapsed time and the skipped
 * seconds.
 */
#include "app/PhoneClock.h"

#include <chrono>

#include "platform/base/Time.h"

namespace app {

namespace {
double& Skipped() {
    static double skipped = 0;
    return skipped;
}
} // namespace

void PhoneClock::Install() {
    const auto start = std::chrono::system_clock::now();
    Skipped() = 0;
    platform::Time::SetClock([start] {
        // Both parts are read on each call, so later skips count: 12 s elapsed and 30 s skipped
        // give start plus 42 s.
        const std::chrono::duration<double> elapsed(platform::Time::realtimeSinceStartup + Skipped());
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
    });
}

void PhoneClock::Skip(double seconds) {
    Skipped() += seconds;
}

} // namespace app
