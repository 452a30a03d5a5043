#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace platform {

// The app platform's core as the framework calls it: the dependency check every other part of it waits for,
// the default app, and the installation token.
class AppPlatform {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdateRequired,
        UnavailableOther
    };
    static std::string StatusName(DependencyStatus status);

    virtual ~AppPlatform() = default;

    // Checks, and fixes where it can, what the platform needs on the device.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual bool DefaultAppExists() const = 0;
    // Worked out off the main thread; the task completes on the main loop.
    virtual Task<std::string> RequestInstallationToken() = 0;
};

} // namespace platform
