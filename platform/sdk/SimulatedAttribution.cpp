/*
 * Journals the attribution calls and plays back a scripted start. The first Start posts one answer
 * to the mailbox, and its success callback sets started_, which opens the two identifier getters.
 * Tracking calls are only journalled, whether or not the start has ended.
 */
#include "platform/sdk/SimulatedAttribution.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.attribution";

const char* EnvironmentName(Attribution::Environment environment) {
    return environment == Attribution::Environment::Sandbox ? "sandbox" : "production";
}

// The names are indexed by the enum's numeric value, so their order must match the enum and a new
// level needs an entry here: value 3 gives "warn". The index is not range checked.
std::string LogLevelName(Attribution::LogLevel level) {
    static const char* const names[] = {"verbose", "debug", "info", "warn", "error", "assert", "suppress"};
    return names[static_cast<int>(level)];
}

} // namespace

SimulatedAttribution::SimulatedAttribution() : mail_(kSource) {}

void SimulatedAttribution::Start(const Config& config) {
    Journal::Record(kSource, "Start",
                    {{"appToken", config.appToken},
                     {"environment", EnvironmentName(config.environment)},
                     {"allowSuppressLogLevel", config.allowSuppressLogLevel},
                     {"logLevel", LogLevelName(config.logLevel)},
                     {"preinstallTracking", config.preinstallTracking}});
    // A repeated Start is still journalled, but posts no second answer. The flag is set before the
    // answer arrives, so calls made in between are caught too.
    if (starting_)
        return;
    starting_ = true;
    mail_.Reply(Sdk::Script().attribution.start, "Start", [this] { started_ = true; });
}

void SimulatedAttribution::TrackEvent(const std::string& token) {
    Journal::Record(kSource, "TrackEvent", {{"token", token}});
}

void SimulatedAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Journal::Record(kSource, "TrackAdRevenue",
                    {{"source", revenue.source},
                     {"amount", revenue.amount},
                     {"currency", revenue.currency},
                     {"network", revenue.network},
                     {"unit", revenue.unit},
                     {"placement", revenue.placement}});
}

void SimulatedAttribution::TrackAdRevenue(const std::string& source, const std::string& payload) {
    Journal::Record(kSource, "TrackAdRevenue", {{"source", source}, {"payload", payload}});
}

std::string SimulatedAttribution::GetDeviceId() const {
    Journal::Record(kSource, "GetDeviceId");
    // The script is read on every call, so once started a changed identifier shows up at once;
    // before that the result is an empty string.
    return started_ ? Sdk::Script().attribution.deviceId : "";
}

std::string SimulatedAttribution::GetAdvertisingId() const {
    Journal::Record(kSource, "GetAdvertisingId");
    return started_ ? Sdk::Script().attribution.advertisingId : "";
}

} // namespace platform
