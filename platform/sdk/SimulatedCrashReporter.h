#pragma once

#include "platform/sdk/CrashReporter.h"

namespace platform {

// The crash reporter on the simulated phone: it records every call and answers nothing.
class SimulatedCrashReporter : public CrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(const std::exception& error) override;
    void Log(const std::string& message) override;
};

} // namespace platform
