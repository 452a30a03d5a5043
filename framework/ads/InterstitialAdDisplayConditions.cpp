/*
 * Decides from elapsed time and games played whether an interstitial may be shown now. A stored
 * flag picks the rule set: one for the first interstitial, another for those after it. The two
 * "Displayed" methods move the times that AreConditionsMet measures from, so the pacing holds only
 * if they are called after an ad. The flag survives a restart, while the times and the game count
 * live in the object and begin anew with it.
 */
#include "framework/ads/InterstitialAdDisplayConditions.h"

#include "framework/common/ZorvLog.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Time.h"
#include "platform/data/TextForms.h"

namespace {
std::string Text(double v) {
    return platform::FormatDouble(v);
}
void Log(const std::string& message) {
    ZorvLog::Log(InterstitialAdDisplayConditions::TAG, message);
}
} // namespace

InterstitialAdDisplayConditions::InterstitialAdDisplayConditions(std::shared_ptr<ZorvFrameworkSettings> settings)
    : _zorvFrameworkSettings(std::move(settings)) {}

bool InterstitialAdDisplayConditions::IsFirstInterstitialDisplayed() {
    return StoredFirstInterstitialDisplayed.Read() != 0;
}

void InterstitialAdDisplayConditions::SetIsFirstInterstitialDisplayed() {
    StoredFirstInterstitialDisplayed.Write(1);
}

// Unscaled, so a time scale of 0 does not hold up the pacing.
double InterstitialAdDisplayConditions::Now() {
    return platform::Time::unscaledTime;
}

// This and the getters below read the shared settings at each check, so a changed limit counts
// from the next one. The pointer is not tested and must not be null.
double InterstitialAdDisplayConditions::timeBeforeFirstInterstitial() const {
    return _zorvFrameworkSettings->timeBeforeFirstInterstitial;
}
double InterstitialAdDisplayConditions::interstitialFrequency() const {
    return _zorvFrameworkSettings->interstitialFrequency;
}
double InterstitialAdDisplayConditions::delayBetweenRewardedVideoAndInterstitial() const {
    return _zorvFrameworkSettings->delayBetweenRewardedVideoAndInterstitial;
}
int InterstitialAdDisplayConditions::levelsBeforeFirstInterstitial() const {
    return _zorvFrameworkSettings->levelsBeforeFirstInterstitial;
}
int InterstitialAdDisplayConditions::maxGameCountForInterstitial() const {
    return _zorvFrameworkSettings->maxGameCountForInterstitial;
}

// Both last times start at -1, so before any ad the elapsed time is now + 1: a frequency of 30 is
// met from second 29 on.
bool InterstitialAdDisplayConditions::AreConditionsMet() const {
    const double now = Now();
    const int games = gamesPlayedSinceLastInterstitial;
    if (IsFirstInterstitialDisplayed()) {
        Log("Time since last interstitial ad : " + Text(now - lastInterstitialTime) + "s / " +
            Text(interstitialFrequency()) + "s");
        Log("Time since last rewarded video ad : " + Text(now - lastRewardedVideoTime) + "s / " +
            Text(delayBetweenRewardedVideoAndInterstitial()) + "s");
        Log("Games played since last interstitial ad : " + std::to_string(games) + " / " +
            std::to_string(maxGameCountForInterstitial()));
        if (interstitialFrequency() <= now - lastInterstitialTime) {
            Log("Time since last interstitial is OK to display a new one.");
            // Enough games make up for a recent rewarded video, but never for the frequency tested
            // above.
            if (delayBetweenRewardedVideoAndInterstitial() <= now - lastRewardedVideoTime ||
                games >= maxGameCountForInterstitial()) {
                Log("Time since last rewarded video or Games played since last interstitial is OK to display an "
                    "interstitial.");
                return true;
            }
            Log("A rewarded video was played recently...");
        }
        Log("Conditions are not met, not showing an interstitial.");
        return false;
    }
    // Both minimums must be reached; here the game count cannot replace the time.
    if (now < timeBeforeFirstInterstitial() || games < levelsBeforeFirstInterstitial()) {
        Log("Not showing interstitial (only played " + Text(now) + "s / " + Text(timeBeforeFirstInterstitial()) +
            "s and at level: " + std::to_string(games) + " / " + std::to_string(levelsBeforeFirstInterstitial()) +
            "before first interstitial).");
        return false;
    }
    if (delayBetweenRewardedVideoAndInterstitial() > now - lastRewardedVideoTime) {
        Log("First interstitial is skipped. Player watched a Rewarded.");
        return false;
    }
    Log("Showing first interstitial after " + Text(now) + "s / " + Text(timeBeforeFirstInterstitial()) + "s");
    return true;
}

// The argument is ignored: a call with false also ends the first-interstitial rules and restarts
// the pacing.
void InterstitialAdDisplayConditions::InterstitialDisplayed(bool) {
    SetIsFirstInterstitialDisplayed();
    gamesPlayedSinceLastInterstitial = 0;
    lastInterstitialTime = Now();
}

void InterstitialAdDisplayConditions::RewardedVideoDisplayed(bool completed) {
    if (!completed)
        return;
    Log("Rewarded Videos Delay Fullscreen is enabled. Delaying the next interstitial by " +
        Text(delayBetweenRewardedVideoAndInterstitial()) + "...");
    lastRewardedVideoTime = Now();
    // A finished video restarts the frequency too. With frequency 60, delay 90 and a maximum of 3
    // games, a video at 100 allows an interstitial at 160 after 3 games, otherwise at 190.
    lastInterstitialTime = Now();
}
