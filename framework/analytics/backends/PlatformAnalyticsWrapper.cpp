/*
 * Forwards events, screen views, user properties and consent to the platform's analytics, with
 * each call gated by IsInitialized. PlatformAppWrapper::Init raises that flag once its checks
 * pass. Nothing is queued or remembered before then, so SetConsent has to be called after that
 * start to take effect.
 */
#include "framework/analytics/backends/PlatformAnalyticsWrapper.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

bool PlatformAnalyticsWrapper::IsInitialized = false;

namespace {
// Registers the shutdown handler during static initialisation; the comma expression yields true
// only to give the constant a value. With the flag lowered, a following engine run waits for its
// own platform start.
const bool resetAtShutdown =
    (platform::Engine::OnShutdown([] { PlatformAnalyticsWrapper::IsInitialized = false; }), true);
}

void PlatformAnalyticsWrapper::LogAppEvent(const std::string& key, const ParameterMap& parameters) {
    if (!IsInitialized)
        return;
    std::vector<platform::EventAnalytics::Parameter> list;
    // The map hands the entries over in key order, not in the order they were added.
    for (const auto& [name, value] : parameters)
        list.push_back({name, ParameterToText(value)});
    platform::Sdk::Analytics().LogEvent(key, list);
}

void PlatformAnalyticsWrapper::LogAppEvent(const std::string& key) {
    if (IsInitialized)
        platform::Sdk::Analytics().LogEvent(key);
}

void PlatformAnalyticsWrapper::SetSceneView(const std::string& scene) {
    if (IsInitialized)
        platform::Sdk::Analytics().LogEvent("screen_view", {{"screen_name", scene}});
}

void PlatformAnalyticsWrapper::SetUserProperty(const std::string& name, const std::string& value) {
    if (IsInitialized)
        platform::Sdk::Analytics().SetUserProperty(name, value);
}

void PlatformAnalyticsWrapper::SetConsent(bool consent) {
    if (!IsInitialized)
        return;
    platform::Sdk::Analytics().SetAnalyticsCollectionEnabled(consent);
    platform::Log::Info(
        std::string(consent ? "Enabling platform analytics collection." : "Disabling platform analytics collection.") +
        " Consent:" + platform::FormatBool(consent) + "!");
}
