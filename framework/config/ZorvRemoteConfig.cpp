/*
 * Brings the remote values into the settings in a fixed order: user properties, dependency check,
 * defaults, fetch, activation, write. Init drives the steps and goes on to FetchComplete even
 * after a fetch that timed out, while another fetch error ends it. The fetch, activate and set
 * steps report progress 0 at the start, 1 on success and 2 on a reported failure. The object may
 * be destroyed during an await, so a weak pointer to alive_ is tested before members are used
 * again.
 */
#include "framework/config/ZorvRemoteConfig.h"

#include <chrono>
#include <stdexcept>

#include "framework/analytics/ZorvAnalytics.h"
#include "framework/analytics/backends/AttributionWrapper.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/settings/ZorvFrameworkSettingsRemoteConfigExtension.h"
#include "platform/base/ErrorText.h"
#include "platform/base/Time.h"
#include "platform/engine/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkError.h"
#include "platform/tasks/TaskScheduler.h"

using Extension = ZorvFrameworkSettingsRemoteConfigExtension;

void ZorvRemoteConfig::Construct(platform::DiContainer& container) {
    _settings = container.Resolve<ZorvFrameworkSettings>();
    _analytics = container.Resolve<ZorvAnalytics>();
}

// Gives "0" until a new user's start has stored a time.
std::string ZorvRemoteConfig::FirstOpenTime() {
    return platform::PlayerPrefs::GetString(FirstOpenTimeSaveKey, "0");
}

void ZorvRemoteConfig::SetFirstOpenTime(const std::string& value) {
    platform::PlayerPrefs::SetString(FirstOpenTimeSaveKey, value);
}

void ZorvRemoteConfig::DebugLog(const std::string& message) const {
    ZorvLog::Log(TAG, message);
}

void ZorvRemoteConfig::SendUserProperties(bool isNewUser) {
    _analytics->SetUserProperty("isNewUser", isNewUser ? "1" : "0");
    _analytics->SetUserProperty("dev_mode", "False");
    _analytics->SetUserProperty("custom_first_open_time", FirstOpenTime());
    _analytics->SetUserProperty("device_ram", std::to_string(platform::SystemInfo::systemMemorySize));
    _analytics->SetUserProperty("attribution_device_id", AttributionWrapper::GetAttributionDeviceId());
    _analytics->SetUserProperty("idfa", AttributionWrapper::GetIDFA());
    _analytics->SetUserProperty("idfv", platform::SystemInfo::deviceUniqueIdentifier);
    _analytics->CheckInternetStatusUserProperty();
}

platform::Task<> ZorvRemoteConfig::Init() {
    // The coroutine holds a weak pointer because a shared one would itself keep alive_ from
    // expiring.
    std::weak_ptr<int> alive = alive_;
    const bool isNewUser = ZorvFrameworkData::IsNewUser();
    if (isNewUser) {
        auto now = std::chrono::duration_cast<std::chrono::seconds>(platform::Time::UtcNow().time_since_epoch());
        // Stored before SendUserProperties reads it back, so a new user's first report carries the
        // real time and not "0".
        SetFirstOpenTime(std::to_string(now.count()));
    }
    SendUserProperties(isNewUser);

    auto status = co_await platform::Sdk::AppPlatform().CheckAndFixDependencies();
    if (alive.expired() || status != platform::AppPlatform::DependencyStatus::Available)
        co_return;

    platform::RemoteConfig::Values defaults;
    // The settings' own values go in as text, so that the SDK has something to return for keys the
    // service does not set.
    for (const auto& [key, value] : Extension::GetConfigValues(*_settings))
        defaults[key] = Extension::ToText(value);
    co_await platform::Sdk::RemoteConfig().SetDefaults(defaults);
    if (alive.expired())
        co_return;

    // A slow or offline fetch is given up after its limit; activation then applies what the SDK holds.
    try {
        co_await platform::WithTimeout(FetchDataAsync(), FetchLimitSeconds);
    } catch (const platform::TimeoutError&) {
        if (!alive.expired())
            DebugLog("Fetch timed out; activating the values at hand.");
    }
    if (alive.expired())
        co_return;
    co_await FetchComplete();
}

platform::Task<> ZorvRemoteConfig::FetchDataAsync() {
    std::weak_ptr<int> alive = alive_;
    _analytics->TrackLogProgress("platform_config_fetch", 0);
    std::exception_ptr failure;
    try {
        co_await platform::Sdk::RemoteConfig().Fetch(CacheExpirationSeconds);
    } catch (const platform::SdkError&) {
        // Only SDK errors are reported here; others pass straight to the caller. Handling waits
        // until after the alive check, because ReportFailure uses members that may be gone.
        failure = std::current_exception();
    }
    if (alive.expired())
        co_return;
    if (failure) {
        ReportFailure("platform_config_fetch", "Platform Remote Config Fetch", platform::ErrorText(failure));
        // Rethrown so that Init stops before activation; a timeout is the one exception Init
        // catches.
        std::rethrow_exception(failure);
    }
    _analytics->TrackLogProgress("platform_config_fetch", 1);
}

platform::Task<> ZorvRemoteConfig::FetchComplete() {
    // A run that comes after values were activated must not change the settings of a game already
    // under way.
    if (isInitialized) {
        DebugLog("Completed by Fetch but Game is already started!");
        co_return;
    }
    std::weak_ptr<int> alive = alive_;
    _analytics->TrackLogProgress("platform_config_activate", 0);
    std::exception_ptr failure;
    try {
        co_await platform::Sdk::RemoteConfig().Activate();
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired())
        co_return;
    if (failure) {
        ReportFailure("platform_config_activate", "Platform Remote Config Activate", platform::ErrorText(failure));
        std::rethrow_exception(failure);
    }
    _analytics->TrackLogProgress("platform_config_activate", 1);

    // Set after activation but before the write: a failed activation can be tried again by another
    // Init, a write that throws cannot.
    isInitialized = true;
    _analytics->TrackLogProgress("platform_config_set", 0);
    std::vector<std::string> notApplied;
    try {
        auto& remote = platform::Sdk::RemoteConfig();
        notApplied = Extension::SetConfigValuesRemote(
            *_settings, true,
            [&remote](const std::string& key) -> std::optional<std::string> { return remote.GetValue(key); });
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        ReportFailure("platform_config_set", "Platform Remote Config Set", platform::ErrorText(failure));
        std::rethrow_exception(failure);
    }
    // Also true when some values did not convert; an exception from the write leaves the flag as
    // it was.
    isFetched = true;
    // Values that do not convert leave their fields alone while the others apply; the step still counts as failed.
    if (!notApplied.empty()) {
        // Two failures "a" and "b" are reported in one text, "a; b".
        std::string text;
        for (const auto& line : notApplied)
            text += (text.empty() ? "" : "; ") + line;
        ReportFailure("platform_config_set", "Platform Remote Config Set", text);
        co_return;
    }
    _analytics->TrackLogProgress("platform_config_set", 1);
    DebugLog("Fetch Completed");
}

void ZorvRemoteConfig::ReportFailure(const std::string& step, const std::string& what, const std::string& error) {
    _analytics->TrackLogProgress(step, 2);
    _analytics->TrackCrash(std::runtime_error(what + " Exception: " + error));
    ZorvLog::LogE(TAG, error);
}

// Keys match wherever the name appears: "shop_ABTestKey" with the text "b" is listed, while the
// same key with an empty text is left out.
std::vector<std::pair<std::string, std::string>> ZorvRemoteConfig::GetABList() {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& [key, value] : platform::Sdk::RemoteConfig().AllValues())
        if (key.find("ABTestKey") != std::string::npos && !value.empty())
            list.emplace_back(key, value);
    return list;
}
