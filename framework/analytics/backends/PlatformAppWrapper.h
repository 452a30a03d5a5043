#pragma once

#include <string>

#include "platform/tasks/Task.h"

// Start of the app-platform SDK, on which its event analytics and crash reporter depend.
class PlatformAppWrapper {
public:
    static inline const std::string TAG = "PlatformApp";

    static bool IsInitialized;

    // Whether this start made the app platform ready; a later call answers at once.
    static platform::Task<bool> Init();
};
