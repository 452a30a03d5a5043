#pragma once

#include <chrono>
#include <functional>

namespace platform {

// Game time of the simulated frame loop. The engine advances it; everything else reads it.
class Time {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static double time;              // scaled seconds since start (the fixed time inside a fixed step)
    static double deltaTime;         // scaled frame time (the fixed step inside a fixed step)
    static double unscaledTime;      // unscaled seconds since start
    static double unscaledDeltaTime; // unscaled frame time
    static double realtimeSinceStartup;
    static double timeScale;
    static double fixedDeltaTime; // 0.02 s
    static double fixedTime;
    static double frameLength; // game-time length of one simulated frame (unscaled)
    static long frameCount;
    static bool inFixedTimeStep;

    // Wall clocks behind an injectable source so tests can fix the date.
    static std::chrono::system_clock::time_point UtcNow();
    // The local wall clock: UTC shifted by the UTC offset, so its UTC calendar fields read as local time.
    static std::chrono::system_clock::time_point LocalNow();
    static std::chrono::system_clock::time_point Now() { return LocalNow(); }
    static void SetClock(Clock clock);
    // The device's offset from UTC (the machine's own zone until set).
    static std::chrono::seconds UtcOffset();
    static void SetUtcOffset(std::chrono::seconds offset);

    static void Reset();
};

} // namespace platform
