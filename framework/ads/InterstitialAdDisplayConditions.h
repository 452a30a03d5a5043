#pragma once

#include <memory>
#include <string>

#include "platform/prefs/StoredInt.h"

class ZorvFrameworkSettings;

// The interstitial pacing rules: time before the first interstitial, frequency, games between two, the delay
// after a rewarded video and the levels before the first. Times are unscaled seconds since the app started.
class InterstitialAdDisplayConditions {
public:
    static inline const std::string TAG = "AdDisplayConditions";
    static inline const std::string IsFirstInterstitialDisplayedKey =
        "ZorvGames.Framework.AdDisplaymentConditions.IsFirstInterstitialDisplayed";
    static inline const platform::StoredInt StoredFirstInterstitialDisplayed{IsFirstInterstitialDisplayedKey, 0, 0, 1};

    explicit InterstitialAdDisplayConditions(std::shared_ptr<ZorvFrameworkSettings> settings);

    int gamesPlayedSinceLastInterstitial = 0;
    double lastInterstitialTime = -1;
    double lastRewardedVideoTime = -1;

    // Stored across starts: an interstitial has completed at some time.
    static bool IsFirstInterstitialDisplayed();
    static void SetIsFirstInterstitialDisplayed();

    bool AreConditionsMet() const;
    void InterstitialDisplayed(bool isShown);
    void RewardedVideoDisplayed(bool completed);
    void IncreaseInterstitialCounter() { ++gamesPlayedSinceLastInterstitial; }

private:
    double timeBeforeFirstInterstitial() const;
    double interstitialFrequency() const;
    double delayBetweenRewardedVideoAndInterstitial() const;
    int levelsBeforeFirstInterstitial() const;
    int maxGameCountForInterstitial() const;
    static double Now();

    std::shared_ptr<ZorvFrameworkSettings> _zorvFrameworkSettings;
};
