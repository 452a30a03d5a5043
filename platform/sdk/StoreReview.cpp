/*
 * Gives each error its name; a value outside the enumeration, such as 9 cast to Error, leaves the
 * switch and is named InternalError.
 */
#include "platform/sdk/StoreReview.h"

namespace platform {

std::string StoreReview::ErrorName(Error error) {
    switch (error) {
    case Error::NoError:
        return "NoError";
    case Error::StoreNotFound:
        return "StoreNotFound";
    case Error::NetworkUnavailable:
        return "NetworkUnavailable";
    case Error::InvalidRequest:
        return "InvalidRequest";
    case Error::InternalError:
        break;
    }
    return "InternalError";
}

} // namespace platform
