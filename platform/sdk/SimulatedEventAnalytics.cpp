/*
 * Writes each analytics call to the journal, events with or without parameters, user properties
 * and the collection switch alike; the switch does not stop later recording.
 */
#include "platform/sdk/SimulatedEventAnalytics.h"

#include "platform/base/Journal.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.analytics";
}

void SimulatedEventAnalytics::LogEvent(const std::string& name) {
    Journal::Record(kSource, "LogEvent", {{"name", name}});
}

void SimulatedEventAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // Starting from an explicit array makes an empty parameter list appear as [] rather than null.
    // Order and repeated names are kept.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : parameters)
        list.push_back({{"name", p.name}, {"value", p.value}});
    Journal::Record(kSource, "LogEvent", {{"name", name}, {"parameters", list}});
}

void SimulatedEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Journal::Record(kSource, "SetUserProperty", {{"name", name}, {"value", value}});
}

void SimulatedEventAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Journal::Record(kSource, "SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
}

} // namespace platform
