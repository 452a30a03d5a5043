#pragma once

#include <optional>
#include <string>

#include "framework/analytics/backends/CappedQueue.h"
#include "framework/analytics/backends/ParameterMap.h"
#include "platform/tasks/Task.h"

// The social network's app-events SDK. Reports made before it started wait in a queue; consent off drops them.
class SocialWrapper {
public:
    struct AppEvent {
        std::string key;
        std::optional<float> valToSum;
        ParameterMap parameters;
        void Track() const;
    };

    static bool _isInitComplete;
    static bool _isEnabled;
    static bool _consent;
    static bool _isAdvertiserTrackingEnabled;
    static CappedQueue<AppEvent> QueuedEvents;

    // Whether the SDK is initialised at the end; waits at most 5 s for its start.
    static platform::Task<bool> Init(bool consent, bool isAdvertiserTrackingEnabled);
    static void LogAppEvent(const std::string& key, std::optional<float> valToSum, const ParameterMap& parameters);
    static void SetConsent(bool consent);
    static bool IsInitialized();

private:
    static void InitCallback();
    static void SetAdvertiserTrackingEnabled();
    static void SetAdvertiserIDCollectionEnabled(bool enabled);
};
