/*
 * Loads the settings from JSON by way of one table that pairs each member name with its shape and
 * a reader. LoadFile starts from a default-constructed object, checks each document member against
 * its shape and only then lets the reader store it, so members missing from the file keep their
 * defaults. A bad value ends the load with a SettingsError, while an unknown name is skipped and
 * at most logged. Load finds the resource file first, and SetReachLevelEvents replaces the reach
 * events of an existing object.
 */
#include "framework/settings/ZorvFrameworkSettings.h"

#include <functional>
#include <map>

#include "framework/settings/SettingsShape.h"
#include "platform/base/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Resources.h"

using nlohmann::json;

// An absent list leaves the stored events as they are, and a present but empty one clears them.
// The list that results is logged in both cases.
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

// The two belong together: `read` relies on `shape` having accepted the value, so it must not be
// called before the check.
struct Member {
    SettingsShape shape;
    Reader read;
};

// Read once its shape was checked, so the conversion can neither fail nor narrow.
template <class T> Member Field(T ZorvFrameworkSettings::*member, SettingsShape shape) {
    return {std::move(shape), [member](ZorvFrameworkSettings& s, const json& v) { v.get_to(s.*member); }};
}

// Accepts 0 to `highest`, so the enumeration has to be numbered from 0 without gaps and `highest`
// has to be its last value; otherwise the cast could yield a value without a name, or a valid one
// would be refused.
template <class E> Member Enumeration(E ZorvFrameworkSettings::*member, int highest) {
    return {SettingsShape::Enumeration(0, highest),
            [member](ZorvFrameworkSettings& s, const json& v) { s.*member = static_cast<E>(v.get<int>()); }};
}

using MemberList = std::vector<std::pair<std::string, Member>>;

// A new settings field needs an entry here, or its value in the file is treated as unknown and
// ignored. The nested record shapes must list the same names that the from_json functions read: a
// name left out of the shape would be reported as ignored, yet still be read unchecked.
MemberList BuildMembers() {
    using S = ZorvFrameworkSettings;
    using Shape = SettingsShape;
    const Shape text = Shape::Text(), flag = Shape::Bool(), whole = Shape::Int(), real = Shape::Float(),
                platformText = Shape::PlatformText();
    const Shape adUnits = Shape::Record(
        {{"BannerAdUnit", platformText}, {"InterstitialAdUnit", platformText}, {"RewardedVideoAdUnit", platformText}});
    const Shape attribution = Shape::Record(
        {{"AppToken", platformText},
         {"ReachLevelEvents", Shape::List(Shape::Record({{"levelIndex", whole}, {"eventId", platformText}}))},
         {"ReachDayEvents", Shape::List(Shape::Record({{"dayIndex", whole}, {"eventId", platformText}}))}});
    // mediationType is checked as any int, whereas LogLevel and authorizationType are held to the
    // range that ends at the enumerator named in their entry. When an enumerator is added after
    // that one, the entry must change with it.
    return {
        {"activeGameSetup", Field(&S::activeGameSetup, text)},
        {"giftCharOrder", Field(&S::giftCharOrder, text)},
        {"levelOrder", Field(&S::levelOrder, text)},
        {"hasAdsEndOfLevels", Field(&S::hasAdsEndOfLevels, flag)},
        {"hasAdsEndOfStages", Field(&S::hasAdsEndOfStages, flag)},
        {"vipLevelOrder", Field(&S::vipLevelOrder, text)},
        {"vipLevelWhichLevel", Field(&S::vipLevelWhichLevel, text)},
        {"isGiftAvailable", Field(&S::isGiftAvailable, flag)},
        {"giftWhichLevel", Field(&S::giftWhichLevel, text)},
        {"canPlayWithNoInternet", Field(&S::canPlayWithNoInternet, flag)},
        {"levelsBeforeNoInternetPopup", Field(&S::levelsBeforeNoInternetPopup, whole)},
        {"summitSdkKey", Field(&S::summitSdkKey, text)},
        {"summitSdkAdUnits", Field(&S::summitSdkAdUnits, adUnits)},
        {"summitSdkAdUnitsTest", Field(&S::summitSdkAdUnitsTest, adUnits)},
        {"summitAutoShowBanner", Field(&S::summitAutoShowBanner, flag)},
        {"timeBeforeFirstInterstitial", Field(&S::timeBeforeFirstInterstitial, real)},
        {"interstitialFrequency", Field(&S::interstitialFrequency, real)},
        {"maxGameCountForInterstitial", Field(&S::maxGameCountForInterstitial, whole)},
        {"delayBetweenRewardedVideoAndInterstitial", Field(&S::delayBetweenRewardedVideoAndInterstitial, real)},
        {"levelsBeforeFirstInterstitial", Field(&S::levelsBeforeFirstInterstitial, whole)},
        {"isAdsEnabled", Field(&S::isAdsEnabled, flag)},
        {"mediationType", Field(&S::mediationType, whole)},
        {"GameStatsKeys",
         Field(&S::GameStatsKeys, Shape::Record({{"GameKey", platformText}, {"SecretKey", platformText}}))},
        {"SocialAppId", Field(&S::SocialAppId, text)},
        {"SocialClientToken", Field(&S::SocialClientToken, text)},
        {"AttributionKeys", Field(&S::AttributionKeys, attribution)},
        {"shouldShowTracking", Field(&S::shouldShowTracking, flag)},
        {"AppleStoreId", Field(&S::AppleStoreId, text)},
        {"GADApplicationIdentifier", Field(&S::GADApplicationIdentifier, platformText)},
        {"latestAppVersion", Field(&S::latestAppVersion, text)},
        {"LogLevel", Enumeration(&S::LogLevel, static_cast<int>(ZorvLogLevel::NONE))},
        {"authorizationType",
         Enumeration(&S::authorizationType, static_cast<int>(S::AuthorizationTypeEnum::AutoWithSession))},
        {"sessionCountToAuthorize", Field(&S::sessionCountToAuthorize, whole)},
        {"registerForRemoteNotifications", Field(&S::registerForRemoteNotifications, flag)},
        {"firstRatingThreshold", Field(&S::firstRatingThreshold, whole)},
        {"appRaterPostponeCooldownInSeconds", Field(&S::appRaterPostponeCooldownInSeconds, whole)},
        {"appRaterMinimumNumberOfGamesPlayed", Field(&S::appRaterMinimumNumberOfGamesPlayed, whole)},
        {"isAppRaterEnabled", Field(&S::isAppRaterEnabled, flag)},
        {"DebugOverrideValues",
         Field(&S::DebugOverrideValues, Shape::List(Shape::Record({{"Key", text}, {"Value", text}})))},
    };
}

// Built on first use and constant afterwards, so LoadFile can keep pointers to its entries.
const MemberList& Members() {
    static const MemberList members = BuildMembers();
    return members;
}

} // namespace

// One shared constant object; a caller that wants to change values has to copy it.
const ZorvFrameworkSettings& ZorvFrameworkSettings::Defaults() {
    static const ZorvFrameworkSettings defaults;
    return defaults;
}

ZorvFrameworkSettings ZorvFrameworkSettings::LoadFile(const std::filesystem::path& file, Warnings warnings) {
    json doc;
    try {
        doc = platform::ReadJsonFile(file);
    } catch (const std::exception& e) {
        // Read failures are rethrown as SettingsError, so callers have one exception type to
        // handle for a file that is unreadable or does not fit.
        throw SettingsError(e.what());
    }
    if (!doc.is_object())
        throw SettingsError("settings file " + file.string() + ": the document must be a JSON object");
    ZorvFrameworkSettings s;
    // Names are matched exactly, letter case included: "levelorder" does not find "levelOrder".
    std::map<std::string, const Member*> byName;
    for (auto& [name, member] : Members())
        byName[name] = &member;
    // Serves the top level and, through Check, nested records too, which pass the full path of the
    // unknown member.
    auto unknown = [&](const std::string& path) {
        if (warnings == Warnings::Logged)
            platform::Log::Warning("settings file " + file.string() + ": unknown member '" + path + "' ignored");
    };
    // json keeps its members sorted by name, so when several are bad, the error names the first in
    // that order and not the first in the file.
    for (auto& [name, value] : doc.items()) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            unknown(name);
            continue;
        }
        try {
            // Must run before `read`, which converts without any check of its own. The path starts
            // with the member's name, so a null ad unit text gives "field
            // 'summitSdkAdUnits.BannerAdUnit.iOS': expected a text, but is null".
            it->second->shape.Check(value, name, unknown);
        } catch (const SettingsShape::Mismatch& e) {
            throw SettingsError("settings file " + file.string() + ": field '" + e.path + "': " + e.what());
        }
        it->second->read(s, value);
    }
    // Reached only when every known member passed; a throw above discards the partly filled
    // object, so callers do not see half-loaded settings.
    return s;
}

ZorvFrameworkSettings ZorvFrameworkSettings::Load(Warnings warnings) {
    auto file = platform::Resources::Find(ResourceName, ".json");
    // An empty path means that nothing was found, and the message names the root that was
    // searched.
    if (file.empty())
        throw SettingsError("settings resource '" + ResourceName + "' not found under " +
                            platform::Resources::Root().string());
    return LoadFile(file, warnings);
}
