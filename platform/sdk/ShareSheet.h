#pragma once

#include <string>

#include "platform/tasks/Task.h"

namespace platform {

// The device's share sheet: what was shared, and where to.
class ShareSheet {
public:
    enum class Outcome { Unknown, Shared, Dismissed };

    struct Content {
        std::string subject;
        std::string text;
        std::string url;
    };
    struct Result {
        Outcome outcome = Outcome::Unknown;
        std::string target; // the app chosen, empty when none
    };

    virtual ~ShareSheet() = default;

    // Completes when the sheet has closed.
    virtual Task<Result> Share(const Content& content) = 0;
};

} // namespace platform
