/*
 * Holds the shared game-time values and a wall clock whose source and UTC offset can be replaced.
 * LocalNow builds on UtcNow and UtcOffset, so overriding either one changes it.
 */
#include "platform/base/Time.h"

#include <ctime>
#include <optional>

namespace platform {

double Time::time = 0;
double Time::deltaTime = 0;
double Time::unscaledTime = 0;
double Time::unscaledDeltaTime = 0;
double Time::realtimeSinceStartup = 0;
double Time::timeScale = 1;
double Time::fixedDeltaTime = 0.02;
double Time::fixedTime = 0;
double Time::frameLength = 1.0 / 60.0;
long Time::frameCount = 0;
bool Time::inFixedTimeStep = false;

namespace {
Time::Clock& ClockSource() {
    static Time::Clock clock;
    return clock;
}
std::optional<std::chrono::seconds>& Offset() {
    static std::optional<std::chrono::seconds> offset;
    return offset;
}
} // namespace

std::chrono::system_clock::time_point Time::UtcNow() {
    auto& c = ClockSource();
    // An empty clock means the system clock, so SetClock(nullptr) restores real time.
    return c ? c() : std::chrono::system_clock::now();
}

void Time::SetClock(Clock clock) {
    ClockSource() = std::move(clock);
}

std::chrono::system_clock::time_point Time::LocalNow() {
    return UtcNow() + UtcOffset();
}

std::chrono::seconds Time::UtcOffset() {
    if (Offset())
        return *Offset();
    // The zone offset is looked up for the date UtcNow reports, so an injected date gets the
    // daylight saving that applies then. A zone one hour east of UTC gives 3600.
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Time::SetUtcOffset(std::chrono::seconds offset) {
    Offset() = offset;
}

void Time::Reset() {
    // These values repeat the initializers at the top; a default changed there must change here
    // too.
    time = deltaTime = unscaledTime = unscaledDeltaTime = realtimeSinceStartup = fixedTime = 0;
    timeScale = 1;
    fixedDeltaTime = 0.02;
    frameLength = 1.0 / 60.0;
    frameCount = 0;
    inFixedTimeStep = false;
    ClockSource() = nullptr;
    Offset().reset();
}

} // namespace platform
