#pragma once

#include <memory>
#include <string>

#include "platform/di/DiContainer.h"
#include "platform/prefs/StoredInt.h"
#include "platform/tasks/Task.h"

class ZorvFrameworkSettings;

// The rate-us prompt's rules: counts the chances the game offers (level ends, interstitial requests with the
// rating hook) and opens the prompt after the first threshold, then every N chances, only for a happy player.
class RatingService : public platform::Injectable {
public:
    static inline const std::string TAG = "ZorvGames.Framework.RatingService";
    static inline const std::string CheckCountKey = "RatingService.CheckCount";
    static inline const std::string ShowCountKey = "RatingService.ShowCount";
    static inline const platform::StoredInt CheckCount{CheckCountKey};
    // 1 once the prompt opened.
    static inline const platform::StoredInt ShowCount{ShowCountKey, 0, 0, 1};
    // The store page ForceShowTesting points the prompt at.
    static inline const std::string TestAppId = "com.beautycare.ratingtest";

    std::shared_ptr<ZorvFrameworkSettings> _settings;
    int minimumGamesPlayed = 0;
    int firstRatingThreshold = 0;
    bool isEnabled = false;

    void Construct(platform::DiContainer& container) override;
    virtual void Initialize();
    // True when the prompt was opened now.
    virtual bool OnReadyToShowRating(bool isPlayerHappy);
    virtual bool TryToShow();
    bool WillShowFirstRating() const;
    virtual void ForceShow();
    void ForceShowTesting();
    void DebugLog(const std::string& message) const;

    static int checkToShowRatingCount();
    static void setCheckToShowRatingCount(int value);
    static int showCount();
    static void setShowCount(int value);

private:
    static platform::Task<> ResetUrl(std::string url);
    // A level end asks once itself and once more through the interstitial it requests, in the same frame.
    long lastChanceFrame_ = -1;
};
