#pragma once

#include "platform/tasks/Task.h"

namespace platform {

// The tracking-permission dialog. The answer is the platform's status number: 0 not determined, 1 restricted,
// 2 denied, 3 authorized.
class TrackingPermission {
public:
    virtual ~TrackingPermission() = default;

    virtual Task<int> RequestAuthorization() = 0;
};

} // namespace platform
