/*
 * Turns a dependency status into its enumerator's name as text.
 */
#include "platform/sdk/AppPlatform.h"

namespace platform {

std::string AppPlatform::StatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        // Leaves the switch for the shared return below, so a number cast to DependencyStatus that
        // matches no enumerator reads as "UnavailableOther" too, and the function has a result on
        // every path.
        break;
    }
    return "UnavailableOther";
}

} // namespace platform
