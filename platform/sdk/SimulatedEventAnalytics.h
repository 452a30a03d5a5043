#pragma once

#include "platform/sdk/EventAnalytics.h"

namespace platform {

// The app platform's event analytics on the simulated phone: it records every call and answers nothing.
class SimulatedEventAnalytics : public EventAnalytics {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
};

} // namespace platform
