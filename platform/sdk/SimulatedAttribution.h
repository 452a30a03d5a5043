#pragma once

#include "platform/sdk/Answer.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// The attribution SDK on the simulated phone, driven by Sdk::Script().attribution: its identifiers read empty
// until its start has ended.
class SimulatedAttribution : public Attribution {
public:
    struct Script {
        Answer start;
        std::string deviceId = "sim-attribution-device";
        std::string advertisingId = "00000000-0000-0000-0000-000000000000";
    };

    SimulatedAttribution();

    void Start(const Config& config) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void TrackAdRevenue(const std::string& source, const std::string& payload) override;
    std::string GetDeviceId() const override;
    std::string GetAdvertisingId() const override;

private:
    Mailbox mail_;
    bool starting_ = false;
    bool started_ = false;
};

} // namespace platform
