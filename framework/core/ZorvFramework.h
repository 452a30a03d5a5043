/*
 * Declares the game's static facade over ads, analytics, notifications and rating, with the state
 * and events the game reads. The events are static, so listeners can be added before the framework
 * has started, and one Reset clears them together. Init connects them to the services;
 * OnBannerFailed is also raised by HideBanner.
 */
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "framework/analytics/ZorvAnalytics.h"
#include "framework/common/FrameworkTypes.h"
#include "platform/engine/Object.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

// Forward declarations keep these headers out of game code; a file that reads settings members
// includes ZorvFrameworkSettings.h itself.
class ZorvFrameworkHandler;
class ZorvFrameworkSettings;

// The one static entry through which the game reaches the framework. Calls made before the framework
// handler exists do nothing, and calls with a completion callback answer false.
class ZorvFramework {
public:
    // Set by the handler in its Awake; null before that and after Reset.
    static platform::Ref<ZorvFrameworkHandler> frameworkHandler;
    // Carries both application pauses and the shown state of full-screen ads, since the handler
    // sends both through one event.
    static platform::Event<bool> OnApplicationPaused;
    static platform::Event<bool> OnRewardedAvailabilityChanged;
    static platform::Event<bool> OnInterstitialAvailabilityChanged;
    static platform::Event<> OnBannerFailed;
    static platform::Event<float> OnBannerLoaded;
    // Tester switch: while set, ShowRewardedVideo answers true without an ad.
    static bool IsRewardedSkipped;
    static bool IsInterstitialSkipped;
    static bool IsBannerLoaded;
    // Height from the last successful banner load, 0 before the first.
    static float BannerHeight;

    // Null until a handler exists, so callers must test it.
    static ZorvFrameworkSettings* Settings();
    static void Init();
    static void GameLoadCompleted();
    static void ShowMediationDebugger();
    static bool HasRewardedVideo();
    static bool HasInterstitial();
    static void ForceToShowInterstitial(std::function<void(bool)> onComplete);
    static void ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete = nullptr,
                                 std::function<void()> onStart = nullptr, bool shouldCheckRating = false);
    static void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete = nullptr,
                                  const ParameterMap& extras = {});
    static void ShowBanner();
    static void HideBanner();
    static void StartAutoRefresh();
    static void StopAutoRefresh();
    static void DestroyAds();
    static int GetSecondsSinceLastAd();
    static void IncreaseInterstitialCounter();
    static void OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                              const ParameterMap& extraParams = {});
    static void OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                             const ParameterMap& extraParams = {}, bool canShowAd = true);
    static void SetUserProperty(const std::string& key, const std::string& value);
    // The framework's own start steps pass 0 for begun, 1 for done and 2 for failed.
    static void TrackLogProgress(const std::string& progress, int status);
    static void TrackCrash(const std::exception& exception);
    static void TrackEvent(const std::string& eventName);
    static void TrackEvent(const std::string& eventName, const ParameterMap& parameters);
    static void SetCurrentScene(const std::string& scene);
    static void SetCurrentLevelDetails(int levelIndex, const std::string& levelId);
    // Gives an empty string without an analytics service.
    static std::string GetAttributionId();
    // The delivery time is a local wall-clock time (platform::Time::LocalNow); the answer is the id, empty
    // when no notification could be made.
    static std::optional<int> SendNotification(const std::string& title, const std::string& body,
                                               std::chrono::system_clock::time_point deliveryTime,
                                               const std::string& subTitle = "",
                                               std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                                               const std::string& smallIcon = "", const std::string& largeIcon = "");
    static void CancelAllNotification(int notificationId);
    static void CancelAllNotifications();
    static platform::Task<bool> RequestAuthorization();
    static void ForceShowRating();
    static bool ReadyToShowRating(bool isPlayerHappy);
    static void ShowInstanceIdPopup();
    static bool HasInternetReachability();

    // Runs at engine shutdown and also drops the listeners that the game added itself.
    static void Reset();
};
