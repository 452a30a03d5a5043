#pragma once

#include <cstdint>
#include <string>

// When the rate prompt may open.
struct VandrelConditions {
    bool RequireInternetConnection = true;
    int MinSessionCount = 0;
    int MinCustomEventsCount = 0;
    int DelayAfterInstallInSeconds = 0;
    int DelayAfterLaunchInSeconds = 0;
    int PostponeCooldownInSeconds = 79200;
};

// The prompt's persisted counters; times are prompt-clock seconds (64-bit, so they never wrap).
struct VandrelStatistics {
    int sessionsCount = 0;
    int customEventCount = 0;
    std::int64_t appInstallAt = 0;
    std::int64_t appLaunchAt = 0;
    std::int64_t dialogShownAt = 0;
    bool dialogIsRejected = false;
    bool dialogIsRated = false;
    std::string applicationVersion;
};

struct VandrelTextSettings {
    std::string Title;
    std::string Message;
    std::string RateButtonTitle;
    std::string PostponeButtonTitle;
    std::string RejectButtonTitle;
};

struct VandrelSettings {
    bool UseIOSReview = false;
};
