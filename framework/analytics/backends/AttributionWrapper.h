#pragma once

#include <string>

class ZorvFrameworkSettings;

// The attribution SDK: its start, milestone events by token, ad revenue and its device identifiers.
class AttributionWrapper {
public:
    static void Init(const ZorvFrameworkSettings& settings);
    static void TrackEvent(const std::string& eventId);
    // Empty until the SDK's start has ended.
    static std::string GetAttributionDeviceId();
    static std::string GetIDFA();

    static void TrackSummitAdRevenue(double revenue, const std::string& networkName, const std::string& adUnit,
                                     const std::string& placement);
};
