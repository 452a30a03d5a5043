#pragma once

#include <string>

#include "platform/engine/Application.h"

namespace platform {

// The device's network state, as the app sees it. Unreachable means every web request fails at once.
class Reachability {
public:
    static NetworkReachability Get();
    static void Set(NetworkReachability state);
    static bool IsReachable();
    // "NotReachable", "ReachableViaCarrierDataNetwork" or "ReachableViaLocalAreaNetwork".
    static std::string Name(NetworkReachability state);
};

} // namespace platform
