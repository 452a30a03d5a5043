/*
 * Declares the scripted app platform core, whose answers decide whether and how a call completes
 * while the plain values next to them supply the results.
 */
#pragma once

#include <string>

#include "platform/sdk/Answer.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Mailbox.h"

namespace platform {

// The app platform's core on the simulated phone, driven by Sdk::Script().appPlatform.
class SimulatedAppPlatform : public AppPlatform {
public:
    struct Script {
        Answer dependencies;
        // Delivered only if the dependencies answer succeeds; a failing one ends the task with an
        // SdkError instead.
        DependencyStatus status = DependencyStatus::Available;
        bool defaultApp = true;
        Answer installationToken;
        std::string token = "sim-installation-token";
    };

    SimulatedAppPlatform();

    Task<DependencyStatus> CheckAndFixDependencies() override;
    bool DefaultAppExists() const override;
    Task<std::string> RequestInstallationToken() override;

private:
    Mailbox mail_;
};

} // namespace platform
