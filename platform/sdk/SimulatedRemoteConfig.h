#pragma once

#include <optional>

#include "platform/sdk/Answer.h"
#include "platform/sdk/Mailbox.h"
#include "platform/sdk/RemoteConfig.h"

namespace platform {

// Remote configuration on the simulated phone, driven by Sdk::Script().remoteConfig. A fetch brings the
// script's values; activation makes them active and keeps them in the data folder, so the next run starts with
// them, as the real service's cache does. Offline, a fetch never ends.
class SimulatedRemoteConfig : public RemoteConfig {
public:
    struct Script {
        Answer fetch;
        Answer activate;
        Values values;
    };

    static constexpr const char* kFileName = "remote_config.json";

    // Starts with the values active at the end of the last run.
    SimulatedRemoteConfig();

    Task<> SetDefaults(const Values& defaults) override;
    Task<> Fetch(double cacheExpirationSeconds) override;
    Task<bool> Activate() override;
    std::string GetValue(const std::string& key) const override;
    Values AllValues() const override;

private:
    Mailbox mail_;
    Values defaults_;
    Values active_;
    std::optional<Values> fetched_;
};

} // namespace platform
