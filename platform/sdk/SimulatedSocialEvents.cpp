/*
 * Journals each call and keeps a single piece of state, initialized_, which only a successful
 * reply to Initialize sets. The other calls do not check it, so events logged before the start are
 * recorded like later ones.
 */
#include "platform/sdk/SimulatedSocialEvents.h"

#include "platform/base/Journal.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
constexpr const char* kSource = "sdk.social";
}

SimulatedSocialEvents::SimulatedSocialEvents() : mail_(kSource) {}

bool SimulatedSocialEvents::IsInitialized() const {
    Journal::Record(kSource, "IsInitialized");
    return initialized_;
}

void SimulatedSocialEvents::Initialize(std::function<void()> onInit, std::function<void(bool)>) {
    Journal::Record(kSource, "Initialize");
    // Shared by the success and failure replies. The check is needed because calling an empty
    // std::function throws.
    auto callBack = [onInit] {
        if (onInit)
            onInit();
    };
    mail_.Reply(
        Sdk::Script().social.initialize, "OnInitialized",
        [this, callBack] {
            // Set before the callback, so an onInit that asks IsInitialized gets true. The failure
            // reply leaves the flag as it was.
            initialized_ = true;
            callBack();
        },
        [callBack](int, const std::string&) { callBack(); });
}

void SimulatedSocialEvents::SetAdvertiserIdCollectionEnabled(bool enabled) {
    Journal::Record(kSource, "SetAdvertiserIdCollectionEnabled", {{"enabled", enabled}});
}

void SimulatedSocialEvents::SetDataProcessingOptions(const std::vector<std::string>& options) {
    Journal::Record(kSource, "SetDataProcessingOptions", {{"options", options}});
}

void SimulatedSocialEvents::SetAutoLogAppEventsEnabled(bool enabled) {
    Journal::Record(kSource, "SetAutoLogAppEventsEnabled", {{"enabled", enabled}});
}

void SimulatedSocialEvents::ActivateApp() {
    Journal::Record(kSource, "ActivateApp");
}

void SimulatedSocialEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                        const nlohmann::json& parameters) {
    nlohmann::json data = {{"name", name}, {"parameters", parameters}};
    // The key is left out when there is no value, which keeps "no value" apart from a value of 0
    // in the journal.
    if (valueToSum)
        data["valueToSum"] = *valueToSum;
    Journal::Record(kSource, "LogAppEvent", std::move(data));
}

} // namespace platform
