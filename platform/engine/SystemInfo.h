#pragma once

#include <string>

namespace platform {

// The simulated device.
class SystemInfo {
public:
    static std::string deviceUniqueIdentifier;
    static std::string deviceModel;
    static int systemMemorySize; // megabytes
    static void Reset();
};

} // namespace platform
