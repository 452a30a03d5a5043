#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace platform {

// The store's in-app review: a request for the review flow, then its launch with what the request gave.
class StoreReview {
public:
    enum class Error { NoError = 0, StoreNotFound = 1, NetworkUnavailable = 2, InvalidRequest = 3, InternalError = 4 };
    static std::string ErrorName(Error error);

    struct Info {
        long id = 0;
    };
    struct Request {
        Error error = Error::NoError;
        Info info;
    };

    virtual ~StoreReview() = default;

    virtual Task<Request> RequestReviewFlow() = 0;
    // Completes when the review sheet has closed, with its error (none when the sheet was shown).
    virtual Task<Error> LaunchReviewFlow(const Info& info) = 0;
};

} // namespace platform
