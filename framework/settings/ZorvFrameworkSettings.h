/*
 * Keeps the framework's configuration as plain fields with defaults in code, read through const
 * getters and filled from a JSON resource. The remote-configuration binding addresses the fields
 * by member pointer, so the type of a field decides how its remote text is converted. Getters for
 * texts and records return references into the object: they must not outlive it, and they show a
 * later remote write at once.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/common/ZorvLogLevel.h"
#include "framework/settings/SettingsRecords.h"
#include "platform/engine/Color.h"

// The one configuration object: authored values, then remote values written once after the fetch.
class ZorvFrameworkSettings {
public:
    // The remote binding reports this setting by its number, so AutoWithSession reads as "1"
    // there; renumbering changes that text.
    enum class AuthorizationTypeEnum { Manual = 0, AutoWithSession = 1 };

    std::string activeGameSetup = "default";
    std::string giftCharOrder;
    std::string levelOrder;
    bool hasAdsEndOfLevels = true;
    bool hasAdsEndOfStages = false;
    std::string vipLevelOrder;
    std::string vipLevelWhichLevel;
    bool isGiftAvailable = false;
    std::string giftWhichLevel;
    bool canPlayWithNoInternet = false;
    int levelsBeforeNoInternetPopup = 1;
    // The key and the two ad unit records have no entry in the remote binding table, so applying
    // remote values through it leaves them as loaded.
    std::string summitSdkKey;
    AdUnitDetails summitSdkAdUnits;
    AdUnitDetails summitSdkAdUnitsTest;
    // Bound to the remote key "autoShowBanner", not to the field's own name.
    bool summitAutoShowBanner = true;
    float timeBeforeFirstInterstitial = 10;
    float interstitialFrequency = 20;
    int maxGameCountForInterstitial = 2;
    float delayBetweenRewardedVideoAndInterstitial = 5;
    int levelsBeforeFirstInterstitial = 0;
    bool isAdsEnabled = true;
    int mediationType = 0;
    ::GameStatsKeys GameStatsKeys;
    std::string SocialAppId;
    std::string SocialClientToken;
    ::AttributionKeys AttributionKeys;
    bool shouldShowTracking = true;
    std::string AppleStoreId;
    ZorvPlatformSpecificString GADApplicationIdentifier;
    std::string latestAppVersion = "0.0.0";
    ZorvLogLevel LogLevel = ZorvLogLevel::DEBUG;
    AuthorizationTypeEnum authorizationType = AuthorizationTypeEnum::AutoWithSession;
    int sessionCountToAuthorize = 2;
    // Has no remote key, unlike the authorization settings just above, so remote values applied
    // through the binding table do not change it.
    bool registerForRemoteNotifications = false;
    int firstRatingThreshold = 1;
    int appRaterPostponeCooldownInSeconds = 300;
    int appRaterMinimumNumberOfGamesPlayed = 5;
    bool isAppRaterEnabled = true;
    // Entries hold raw text that goes through the same conversion as a remote value. WithOverrides
    // searches from the front, so the first entry of a key wins when the list holds duplicates.
    std::vector<ConfigDetails> DebugOverrideValues;

    const std::string& ActiveGameSetup() const { return activeGameSetup; }
    const std::string& GiftCharOrder() const { return giftCharOrder; }
    const std::string& LevelOrder() const { return levelOrder; }
    bool HasAdsEndOfLevels() const { return hasAdsEndOfLevels; }
    bool HasAdsEndOfStages() const { return hasAdsEndOfStages; }
    const std::string& VIPLevelORder() const { return vipLevelOrder; }
    const std::string& VIPLevelWhichLevel() const { return vipLevelWhichLevel; }
    bool IsGiftAvailable() const { return isGiftAvailable; }
    const std::string& GIFTWhichLevel() const { return giftWhichLevel; }
    bool CanPlayWithNoInternet() const { return canPlayWithNoInternet; }
    int LevelsBeforeNoInternetPopup() const { return levelsBeforeNoInternetPopup; }
    const std::string& SummitSdkKey() const { return summitSdkKey; }
    const AdUnitDetails& SummitSdkAdUnits() const { return summitSdkAdUnits; }
    const AdUnitDetails& SummitSdkAdUnitsTest() const { return summitSdkAdUnitsTest; }
    bool SummitAutoShowBanner() const { return summitAutoShowBanner; }
    // A second name for the field behind SummitAutoShowBanner, so the two getters cannot disagree.
    bool AutoShowBanner() const { return summitAutoShowBanner; }
    float TimeBeforeFirstInterstitial() const { return timeBeforeFirstInterstitial; }
    float InterstitialFrequency() const { return interstitialFrequency; }
    int MaxGameCountForInterstitial() const { return maxGameCountForInterstitial; }
    float DelayBetweenRewardedVideoAndInterstitial() const { return delayBetweenRewardedVideoAndInterstitial; }
    int LevelsBeforeFirstInterstitial() const { return levelsBeforeFirstInterstitial; }
    bool IsAdsEnabled() const { return isAdsEnabled; }
    int MediationType() const { return mediationType; }
    bool ShouldShowTracking() const { return shouldShowTracking; }
    const std::string& LatestAppVersion() const { return latestAppVersion; }
    AuthorizationTypeEnum AuthorizationType() const { return authorizationType; }
    int SessionCountToAuthorize() const { return sessionCountToAuthorize; }
    bool RegisterForRemoteNotifications() const { return registerForRemoteNotifications; }
    int FirstRatingThreshold() const { return firstRatingThreshold; }
    int AppRaterPostponeCooldownInSeconds() const { return appRaterPostponeCooldownInSeconds; }
    int AppRaterMinimumNumberOfGamesPlayed() const { return appRaterMinimumNumberOfGamesPlayed; }
    bool IsAppRaterEnabled() const { return isAppRaterEnabled; }
    // Static and written in code, so neither the settings file nor a remote value affects it.
    static platform::Color LoadingScreenBackground() { return {0.14f, 0.13f, 0.13f, 1}; }

    // The remote binding calls this once the text under "ReachLevelEvents" has been converted in
    // full. It passes the event data alone, not a whole AttributionKeys record.
    void SetReachLevelEvents(const ReachLevelEventsData& data);

    // The code defaults, for a caller without settings.
    static const ZorvFrameworkSettings& Defaults();

    // Whether unknown members are logged as warnings (Silent for a check made before the real read).
    enum class Warnings { Logged, Silent };
    // The resource "ZorvFrameworkSettings" (a JSON file under the content folder). Throws SettingsError naming
    // the file and the field for a value of the wrong type or outside its field's range (the integer type,
    // an enumeration's values, the float range); unknown members, of records too, are warnings.
    static ZorvFrameworkSettings Load(Warnings warnings = Warnings::Logged);
    static ZorvFrameworkSettings LoadFile(const std::filesystem::path& file, Warnings warnings = Warnings::Logged);
    // `static inline` lets the definition stand in the header without a duplicate symbol when
    // several source files include it.
    static inline const std::string ResourceName = "ZorvFrameworkSettings";
};

// Derives from std::runtime_error, so a handler for std::exception catches it too and finds the
// message in what().
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
