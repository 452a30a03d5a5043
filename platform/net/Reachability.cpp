/*
 * Gives access to the reachability value held in Application; no copy is kept here, so a Set shows
 * in the next Get and IsReachable.
 */
#include "platform/net/Reachability.h"

namespace platform {

NetworkReachability Reachability::Get() {
    return Application::internetReachability;
}

void Reachability::Set(NetworkReachability state) {
    Application::internetReachability = state;
}

bool Reachability::IsReachable() {
    return Get() != NetworkReachability::NotReachable;
}

std::string Reachability::Name(NetworkReachability state) {
    switch (state) {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "NotReachable";
}

} // namespace platform
