#pragma once

#include "platform/sdk/AdvertisingId.h"
#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// The advertising identifier on the simulated phone, driven by Sdk::Script().advertisingId.
class SimulatedAdvertisingId : public AdvertisingId {
public:
    struct Script {
        Answer answer;
        std::string id = "00000000-0000-0000-0000-000000000000";
        bool trackingEnabled = true;
    };

    SimulatedAdvertisingId();

    bool Request(Callback callback) override;

private:
    Mailbox mail_;
};

} // namespace platform
