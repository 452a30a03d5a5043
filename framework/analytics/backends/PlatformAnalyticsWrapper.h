#pragma once

#include <string>

#include "framework/analytics/backends/ParameterMap.h"

// The app platform's event analytics. Ready only once the app platform started; until then reports are lost.
class PlatformAnalyticsWrapper {
public:
    static bool IsInitialized;

    // One SDK parameter per entry, with the value's text form.
    static void LogAppEvent(const std::string& key, const ParameterMap& parameters);
    static void LogAppEvent(const std::string& key);
    static void SetSceneView(const std::string& scene);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetConsent(bool consent);
};
