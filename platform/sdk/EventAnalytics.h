#pragma once

#include <string>
#include <vector>

namespace platform {

// The app platform's event analytics: events with text parameters, user properties, the collection switch.
class EventAnalytics {
public:
    struct Parameter {
        std::string name;
        std::string value;
    };

    virtual ~EventAnalytics() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

} // namespace platform
