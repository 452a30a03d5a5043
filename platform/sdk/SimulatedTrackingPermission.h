#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/TrackingPermission.h"

namespace platform {

// The tracking-permission dialog on the simulated phone, driven by Sdk::Script().tracking.
class SimulatedTrackingPermission : public TrackingPermission {
public:
    struct Script {
        Answer answer;
        int status = 3;
    };

    SimulatedTrackingPermission();

    Task<int> RequestAuthorization() override;

private:
    Mailbox mail_;
};

} // namespace platform
