/*
 * Decides when the rate prompt may open by counting chances in stored integers, and leaves the
 * opening itself to the Vandrel singleton. Initialize copies the settings and configures Vandrel;
 * until it has run with the rater enabled, OnReadyToShowRating and TryToShow return false.
 * OnReadyToShowRating picks one of two thresholds by whether ShowCount is still zero, and
 * TryToShow sets ShowCount, which moves later chances to the repeat interval.
 */
#include "framework/rating/RatingService.h"

#include "framework/common/ZorvLog.h"
#include "framework/rating/Vandrel.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Saturating.h"
#include "platform/base/Time.h"
#include "platform/engine/Application.h"
#include "platform/tasks/TaskScheduler.h"

void RatingService::Construct(platform::DiContainer& container) {
    _settings = container.TryResolve<ZorvFrameworkSettings>();
}

int RatingService::checkToShowRatingCount() {
    return CheckCount.Read();
}
void RatingService::setCheckToShowRatingCount(int value) {
    CheckCount.Write(value);
}
int RatingService::showCount() {
    return ShowCount.Read();
}
void RatingService::setShowCount(int value) {
    ShowCount.Write(value);
}

void RatingService::Initialize() {
    // Construct has to run first: without a resolved settings object the defaults are used.
    const ZorvFrameworkSettings& s = _settings ? *_settings : ZorvFrameworkSettings::Defaults();
    isEnabled = s.IsAppRaterEnabled();
    minimumGamesPlayed = s.AppRaterMinimumNumberOfGamesPlayed();
    firstRatingThreshold = s.FirstRatingThreshold();
    if (!isEnabled)
        return;
    const auto& id = platform::Application::identifier;
    const auto address = Vandrel::GetStoreUrl(id, id);
    VandrelConditions conditions;
    conditions.MinCustomEventsCount = 0;
    conditions.DelayAfterInstallInSeconds = 0;
    conditions.DelayAfterLaunchInSeconds = 0;
    conditions.RequireInternetConnection = true;
    conditions.MinSessionCount = 0;
    conditions.PostponeCooldownInSeconds = s.AppRaterPostponeCooldownInSeconds();
    VandrelTextSettings texts{"Like the game?", "Would you like to rate us?", "Rate", "Later", ""};
    VandrelSettings settings;
    settings.UseIOSReview = true;
    Vandrel::Instance().Init(address, conditions, texts, settings);
}

bool RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!isEnabled)
        return false;
    // Returning before either branch counts means a second ask in the same frame costs no chance,
    // even if its isPlayerHappy differs from the first.
    if (platform::Time::frameCount == lastChanceFrame_)
        return false;
    lastChanceFrame_ = platform::Time::frameCount;
    if (showCount() != 0) {
        // An interval of zero or less turns repeat prompts off, and leaves CheckCount untouched.
        if (minimumGamesPlayed <= 0) {
            DebugLog("Cant Show.");
            return false;
        }
        const int count = CheckCount.Add(1);
        if (count < minimumGamesPlayed) {
            DebugLog("Cant Show.");
            return false;
        }
        // The unhappy chance has already been counted, so the next happy one can open the prompt
        // without waiting a whole new interval.
        if (!isPlayerHappy) {
            DebugLog("Cant Show. Not Highscore nor level complete!");
            return false;
        }
    } else {
        const int count = CheckCount.Add(1);
        if (count < firstRatingThreshold || !isPlayerHappy)
            return false;
    }
    // The count starts again only from a prompt that really opened (not offline, not in its cooldown).
    const bool opened = TryToShow();
    if (opened)
        setCheckToShowRatingCount(0);
    return opened;
}

bool RatingService::TryToShow() {
    if (!isEnabled)
        return false;
    DebugLog("Trying To Show Rating!");
    const bool opened = Vandrel::Instance().Show();
    // Set here rather than in OnReadyToShowRating, so a direct TryToShow call also ends the
    // first-rating phase, though it leaves CheckCount as it was.
    if (opened)
        setShowCount(1);
    return opened;
}

// Looks ahead without counting: the added 1 stands for the coming chance. With a threshold of 3
// and a stored count of 2, 3 >= 3 gives true. It tests neither the player's mood nor Vandrel's own
// conditions, so the prompt may still stay closed.
bool RatingService::WillShowFirstRating() const {
    return isEnabled && showCount() == 0 &&
           platform::SaturatingAdd(checkToShowRatingCount(), 1) >= firstRatingThreshold;
}

// Skips the thresholds and changes neither counter. Vandrel still needs the texts that Initialize
// gives it when the rater is enabled.
void RatingService::ForceShow() {
    Vandrel::Instance().ForceShow();
}

void RatingService::ForceShowTesting() {
    auto& vandrel = Vandrel::Instance();
    auto previous = vandrel.RateUrl;
    vandrel.RateUrl = Vandrel::GetStoreUrl(TestAppId, TestAppId);
    vandrel.ForceShow();
    ResetUrl(std::move(previous)).Forget();
}

// The address is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle by the time the delay ends.
platform::Task<> RatingService::ResetUrl(std::string url) {
    co_await platform::Delay(1.0);
    Vandrel::Instance().RateUrl = url;
}

void RatingService::DebugLog(const std::string& message) const {
    ZorvLog::Log(TAG, "Rating Interval: " + std::to_string(minimumGamesPlayed) +
                          " - Current Count: " + std::to_string(checkToShowRatingCount()) + " -- " + message);
}
