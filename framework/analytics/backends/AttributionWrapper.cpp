/*
 * Passes each call straight on to the attribution SDK and holds no state of its own. Init starts
 * the SDK with the app token from the settings, in the production environment and with its log
 * suppressed, so any build that runs it reports to production.
 */
#include "framework/analytics/backends/AttributionWrapper.h"

#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/sdk/Sdk.h"

void AttributionWrapper::Init(const ZorvFrameworkSettings& settings) {
    platform::Attribution::Config config;
    config.appToken = settings.AttributionKeys.AppToken.Value();
    config.environment = platform::Attribution::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = platform::Attribution::LogLevel::Suppress;
    config.preinstallTracking = true;
    platform::Sdk::Attribution().Start(config);
}

void AttributionWrapper::TrackEvent(const std::string& eventId) {
    platform::Sdk::Attribution().TrackEvent(eventId);
}

std::string AttributionWrapper::GetAttributionDeviceId() {
    return platform::Sdk::Attribution().GetDeviceId();
}

std::string AttributionWrapper::GetIDFA() {
    return platform::Sdk::Attribution().GetAdvertisingId();
}

void AttributionWrapper::TrackSummitAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                              const std::string& placement) {
    // The currency is fixed, so revenue must already be in US dollars: 0.02 is reported as two
    // cents.
    platform::Sdk::Attribution().TrackAdRevenue({"summit_sdk", revenue, "USD", networkName, adUnit, placement});
}
