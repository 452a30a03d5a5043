#include "framework/settings/ZorvFrameworkSettings.h"

#include <functional>
#include <map>

#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

using nlohmann::json;

void ZorvFrameworkSettings::SetReachLevelEvents(const ReachLevelEventsData& data) {
    if (data.present) {
        AttributionKeys.ReachLevelEvents.clear();
        for (auto& e : data.reachLevelEventData)
            AttributionKeys.ReachLevelEvents.push_back(
                ReachLevelEvent{e.levelIndex, ZorvPlatformSpecificString(e.ios, e.android)});
    }
    platform::Log::Info("Reach Level Events: " + json(AttributionKeys.ReachLevelEvents).dump());
}

namespace {

using Reader = std::function<void(ZorvFrameworkSettings&, const json&)>;

template <class T> Reader Field(T ZorvFrameworkSettings::*member) {
    return [member](ZorvFrameworkSettings& s, const json& v) { v.get_to(s.*member); };
}

Reader Number(float ZorvFrameworkSettings::*member) {
    return [member](ZorvFrameworkSettings& s, const json& v) {
        if (!v.is_number())
            throw json::type_error::create(302, "type must be number, but is " + std::string(v.type_name()), &v);
        s.*member = v.get<float>();
    };
}

Reader Integer(int ZorvFrameworkSettings::*member) {
    return [member](ZorvFrameworkSettings& s, const json& v) {
        if (!v.is_number_integer())
            throw json::type_error::create(302, "type must be an integer, but is " + std::string(v.type_name()), &v);
        s.*member = v.get<int>();
    };
}

template <class E> Reader Enumeration(E ZorvFrameworkSettings::*member) {
    return [member](ZorvFrameworkSettings& s, const json& v) {
        if (!v.is_number_integer())
            throw json::type_error::create(302, "type must be an integer, but is " + std::string(v.type_name()), &v);
        s.*member = static_cast<E>(v.get<int>());
    };
}

const std::vector<std::pair<std::string, Reader>>& Readers() {
    using S = ZorvFrameworkSettings;
    static const std::vector<std::pair<std::string, Reader>> readers{
        {"activeGameSetup", Field(&S::activeGameSetup)},
        {"giftCharOrder", Field(&S::giftCharOrder)},
        {"levelOrder", Field(&S::levelOrder)},
        {"hasAdsEndOfLevels", Field(&S::hasAdsEndOfLevels)},
        {"hasAdsEndOfStages", Field(&S::hasAdsEndOfStages)},
        {"vipLevelOrder", Field(&S::vipLevelOrder)},
        {"vipLevelWhichLevel", Field(&S::vipLevelWhichLevel)},
        {"isGiftAvailable", Field(&S::isGiftAvailable)},
        {"giftWhichLevel", Field(&S::giftWhichLevel)},
        {"canPlayWithNoInternet", Field(&S::canPlayWithNoInternet)},
        {"levelsBeforeNoInternetPopup", Integer(&S::levelsBeforeNoInternetPopup)},
        {"summitSdkKey", Field(&S::summitSdkKey)},
        {"summitSdkAdUnits", Field(&S::summitSdkAdUnits)},
        {"summitSdkAdUnitsTest", Field(&S::summitSdkAdUnitsTest)},
        {"summitAutoShowBanner", Field(&S::summitAutoShowBanner)},
        {"timeBeforeFirstInterstitial", Number(&S::timeBeforeFirstInterstitial)},
        {"interstitialFrequency", Number(&S::interstitialFrequency)},
        {"maxGameCountForInterstitial", Integer(&S::maxGameCountForInterstitial)},
        {"delayBetweenRewardedVideoAndInterstitial", Number(&S::delayBetweenRewardedVideoAndInterstitial)},
        {"levelsBeforeFirstInterstitial", Integer(&S::levelsBeforeFirstInterstitial)},
        {"isAdsEnabled", Field(&S::isAdsEnabled)},
        {"mediationType", Integer(&S::mediationType)},
        {"GameStatsKeys", Field(&S::GameStatsKeys)},
        {"SocialAppId", Field(&S::SocialAppId)},
        {"SocialClientToken", Field(&S::SocialClientToken)},
        {"AttributionKeys", Field(&S::AttributionKeys)},
        {"shouldShowTracking", Field(&S::shouldShowTracking)},
        {"AppleStoreId", Field(&S::AppleStoreId)},
        {"GADApplicationIdentifier", Field(&S::GADApplicationIdentifier)},
        {"latestAppVersion", Field(&S::latestAppVersion)},
        {"LogLevel", Enumeration(&S::LogLevel)},
        {"authorizationType", Enumeration(&S::authorizationType)},
        {"sessionCountToAuthorize", Integer(&S::sessionCountToAuthorize)},
        {"registerForRemoteNotifications", Field(&S::registerForRemoteNotifications)},
        {"firstRatingThreshold", Integer(&S::firstRatingThreshold)},
        {"appRaterPostponeCooldownInSeconds", Integer(&S::appRaterPostponeCooldownInSeconds)},
        {"appRaterMinimumNumberOfGamesPlayed", Integer(&S::appRaterMinimumNumberOfGamesPlayed)},
        {"isAppRaterEnabled", Field(&S::isAppRaterEnabled)},
        {"DebugOverrideValues", Field(&S::DebugOverrideValues)},
    };
    return readers;
}

} // namespace

ZorvFrameworkSettings ZorvFrameworkSettings::LoadFile(const std::filesystem::path& file) {
    json doc;
    try {
        doc = platform::ReadJsonFile(file);
    } catch (const std::exception& e) {
        throw SettingsError(e.what());
    }
    if (!doc.is_object())
        throw SettingsError("settings file " + file.string() + ": the document must be a JSON object");
    ZorvFrameworkSettings s;
    std::map<std::string, const Reader*> byName;
    for (auto& [name, reader] : Readers())
        byName[name] = &reader;
    for (auto& [name, value] : doc.items()) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            platform::Log::Warning("settings file " + file.string() + ": unknown member '" + name + "' ignored");
            continue;
        }
        try {
            (*it->second)(s, value);
        } catch (const json::exception& e) {
            throw SettingsError("settings file " + file.string() + ": field '" + name + "': " + e.what());
        }
    }
    return s;
}

ZorvFrameworkSettings ZorvFrameworkSettings::Load() {
    auto file = platform::Resources::Find(ResourceName, ".json");
    if (file.empty())
        throw SettingsError("settings resource '" + ResourceName + "' not found under " +
                            platform::Resources::Root().string());
    return LoadFile(file);
}
