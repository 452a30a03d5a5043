/*
 * Global device values that can be overwritten to imitate another device, with Reset restoring the
 * same starting values.
 */
#include "platform/engine/SystemInfo.h"

namespace platform {

std::string SystemInfo::deviceUniqueIdentifier = "sim-device-0001";
std::string SystemInfo::deviceModel = "Simulated Phone";
int SystemInfo::systemMemorySize = 4096;

void SystemInfo::Reset() {
    deviceUniqueIdentifier = "sim-device-0001";
    deviceModel = "Simulated Phone";
    systemMemorySize = 4096;
}

} // namespace platform
