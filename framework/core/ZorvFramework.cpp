/*
 * Forwards the game's static calls to the services held by the framework handler and republishes
 * their events. Ads, Analytics and Notifications look the service up anew on each call and yield
 * null while the handler or the service is absent, so callers test the result first.
 * ZorvFrameworkHandler sets frameworkHandler in Awake and calls Init once the ad service exists;
 * from then on ad and pause events reach the static events here. Reset returns this shared state
 * to its start values at engine shutdown.
 */
#include "framework/core/ZorvFramework.h"

#include <limits>

#include "framework/ads/AdService.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/notifications/NotificationService.h"
#include "framework/rating/RatingService.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

platform::Ref<ZorvFrameworkHandler> ZorvFramework::frameworkHandler;
platform::Event<bool> ZorvFramework::OnApplicationPaused;
platform::Event<bool> ZorvFramework::OnRewardedAvailabilityChanged;
platform::Event<bool> ZorvFramework::OnInterstitialAvailabilityChanged;
platform::Event<> ZorvFramework::OnBannerFailed;
platform::Event<float> ZorvFramework::OnBannerLoaded;
bool ZorvFramework::IsRewardedSkipped = false;
bool ZorvFramework::IsInterstitialSkipped = false;
bool ZorvFramework::IsBannerLoaded = false;
float ZorvFramework::BannerHeight = 0;

namespace {
// The comma expression registers Reset while statics are initialised; the bool only gives the
// registration a place to run.
const bool resetRegistered = (platform::Engine::OnShutdown([] { ZorvFramework::Reset(); }), true);

ZorvFrameworkHandler* Handler() {
    return ZorvFramework::frameworkHandler.Get();
}
// The handler creates its ad service partway through its start sequence, so null is normal early
// in a run and lasts when the update popup ends that sequence.
AdService* Ads() {
    auto* h = Handler();
    return h ? h->AdsService.get() : nullptr;
}
ZorvAnalytics* Analytics() {
    auto* h = Handler();
    return h ? h->AnalyticsService.get() : nullptr;
}
NotificationService* Notifications() {
    auto* h = Handler();
    return h ? h->NotificationService.get() : nullptr;
}
} // namespace

ZorvFrameworkSettings* ZorvFramework::Settings() {
    auto* h = Handler();
    return h ? h->FrameworkSettings.get() : nullptr;
}

// Needs the ad service and returns silently without it. Each run adds new listeners, so a second
// call on the same service would forward every event twice.
void ZorvFramework::Init() {
    auto* ads = Ads();
    if (!ads)
        return;
    ads->OnRewardedAvailabilityChanged.Add([](bool available) {
        if (OnRewardedAvailabilityChanged)
            OnRewardedAvailabilityChanged(available);
    });
    ads->OnInterstitialAvailabilityChanged.Add([](bool available) {
        if (OnInterstitialAvailabilityChanged)
            OnInterstitialAvailabilityChanged(available);
    });
    ads->OnBannerLoaded.Add([](float height) {
        // State is stored before the event is raised, so a listener that reads BannerHeight or
        // IsBannerLoaded sees the new values.
        BannerHeight = height;
        IsBannerLoaded = true;
        if (OnBannerLoaded)
            OnBannerLoaded(height);
    });
    ads->OnBannerFailed.Add([] {
        IsBannerLoaded = false;
        if (OnBannerFailed)
            OnBannerFailed();
    });
    // The ad service came from the handler, so the handler needs no null test of its own here.
    Handler()->OnApplicationPaused.Add([](bool paused) {
        if (OnApplicationPaused)
            OnApplicationPaused(paused);
    });
}

void ZorvFramework::GameLoadCompleted() {
    if (auto* h = Handler())
        h->GameLoadCompleted();
}

void ZorvFramework::ShowMediationDebugger() {
    if (auto* a = Ads())
        a->ShowMediationDebugger();
}

bool ZorvFramework::HasRewardedVideo() {
    auto* a = Ads();
    return a && a->HasRewardedVideo();
}

bool ZorvFramework::HasInterstitial() {
    auto* a = Ads();
    return a && a->HasInterstitial();
}

// Does not look at IsInterstitialSkipped, so it reaches the ad service even while the tester skip
// is on.
void ZorvFramework::ForceToShowInterstitial(std::function<void(bool)> onComplete) {
    if (auto* a = Ads())
        a->ForceToShowInterstitial(std::move(onComplete));
    else if (onComplete)
        onComplete(false);
}

void ZorvFramework::ShowInterstitial(const std::string& placement, std::function<void(bool)> onComplete,
                                     std::function<void()> onStart, bool shouldCheckRating) {
    // A skip counts as a finished ad: onComplete gets true before this call returns, even without
    // a handler, and onStart is not called.
    if (IsInterstitialSkipped) {
        platform::Log::Info("Tester skipped interstitial video.");
        if (onComplete)
            onComplete(true);
        return;
    }
    // The callbacks are moved only in the branch that has a service, so the fallback still holds a
    // usable onComplete.
    if (auto* a = Ads())
        a->ShowInterstitial(placement, std::move(onComplete), std::move(onStart), shouldCheckRating);
    else if (onComplete)
        onComplete(false);
}

void ZorvFramework::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete,
                                      const ParameterMap& extras) {
    // Tested before the service lookup, so a tester gets the success answer even with no ad
    // service.
    if (IsRewardedSkipped) {
        platform::Log::Info("Tester skipped rewarded video.");
        if (onComplete)
            onComplete(true);
        return;
    }
    if (auto* a = Ads())
        a->ShowRewarded(placement, std::move(onComplete), extras);
    else if (onComplete)
        onComplete(false);
}

void ZorvFramework::ShowBanner() {
    if (auto* a = Ads())
        a->ShowBanner();
}

void ZorvFramework::HideBanner() {
    if (!Ads())
        return;
    // Hiding is announced as a banner failure, so listeners that free the banner's space on
    // OnBannerFailed do so here too.
    if (OnBannerFailed)
        OnBannerFailed();
    Ads()->HideBanner();
}

void ZorvFramework::StartAutoRefresh() {
    if (auto* a = Ads())
        a->StartAutoRefresh();
}

void ZorvFramework::StopAutoRefresh() {
    if (auto* a = Ads())
        a->StopAutoRefresh();
}

void ZorvFramework::DestroyAds() {
    if (auto* a = Ads())
        a->DestroyAds();
}

// The largest int lets a check such as "at least 30 seconds since the last ad" pass when no ad
// service exists; adding to that result would overflow.
int ZorvFramework::GetSecondsSinceLastAd() {
    auto* a = Ads();
    // Before the ad service exists no ad ran: the same "none yet" the service answers.
    return a ? a->GetSecondsSinceLastAd() : std::numeric_limits<int>::max();
}

void ZorvFramework::IncreaseInterstitialCounter() {
    if (auto* a = Ads())
        a->IncreaseInterstitialCounter();
}

// Ads and analytics are told independently, so a missing ad service does not keep the level start
// from analytics.
void ZorvFramework::OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                                  const ParameterMap& extraParams) {
    if (auto* a = Ads())
        a->OnGameStarted();
    if (auto* an = Analytics())
        an->OnGameStarted(levelIndex, levelId, startType, extraParams);
}

void ZorvFramework::OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                                 const ParameterMap& extraParams, bool canShowAd) {
    // With canShowAd false the level is still tracked but does not count towards interstitials:
    // three levels, one of them false, increase the counter twice.
    if (canShowAd)
        if (auto* a = Ads())
            a->IncreaseInterstitialCounter();
    if (auto* an = Analytics())
        an->OnGamePlayed(levelIndex, levelId, endType, extraParams);
}

void ZorvFramework::SetUserProperty(const std::string& key, const std::string& value) {
    if (auto* an = Analytics())
        an->SetUserProperty(key, value);
}

void ZorvFramework::TrackLogProgress(const std::string& progress, int status) {
    if (auto* an = Analytics())
        an->TrackLogProgress(progress, status);
}

void ZorvFramework::TrackCrash(const std::exception& exception) {
    if (auto* an = Analytics())
        an->TrackCrash(exception);
}

void ZorvFramework::TrackEvent(const std::string& eventName) {
    if (auto* an = Analytics())
        an->TrackEvent(eventName);
}

void ZorvFramework::TrackEvent(const std::string& eventName, const ParameterMap& parameters) {
    if (auto* an = Analytics())
        an->TrackEvent(eventName, parameters);
}

void ZorvFramework::SetCurrentScene(const std::string& scene) {
    if (auto* an = Analytics())
        an->SetCurrentScene(scene);
}

void ZorvFramework::SetCurrentLevelDetails(int levelIndex, const std::string& levelId) {
    if (auto* an = Analytics())
        an->SetLevelId(levelIndex, levelId);
}

std::string ZorvFramework::GetAttributionId() {
    auto* an = Analytics();
    return an ? an->GetAttributionId() : std::string();
}

// Gives nullopt when there is no service or no notification could be made. The id is returned even
// if scheduling fails, so it is no proof that the notification is pending.
std::optional<int> ZorvFramework::SendNotification(const std::string& title, const std::string& body,
                                                   std::chrono::system_clock::time_point deliveryTime,
                                                   const std::string& subTitle, std::optional<int> badgeNumber,
                                                   bool reschedule, const std::string& smallIcon,
                                                   const std::string& largeIcon) {
    auto* service = Notifications();
    if (!service)
        return std::nullopt;
    auto notification = service->CreateNotification();
    if (!notification)
        return std::nullopt;
    notification->SetTitle(title);
    notification->SetSubtitle(subTitle);
    notification->SetBody(body);
    notification->SetGroup("defaultId");
    notification->SetDeliveryTime(deliveryTime);
    notification->SetSmallIcon(smallIcon);
    notification->SetLargeIcon(largeIcon);
    // Without a number the badge is not touched and keeps what the new notification starts with.
    if (badgeNumber)
        notification->SetBadgeNumber(badgeNumber);
    // A notification that could not be scheduled has no pending entry to flag.
    if (auto pending = service->ScheduleNotification(notification))
        pending->Reschedule = reschedule;
    return notification->Id();
}

// Cancels by this one id; CancelAllNotifications is the call without an id.
void ZorvFramework::CancelAllNotification(int notificationId) {
    if (auto* n = Notifications())
        n->CancelNotification(notificationId);
}

void ZorvFramework::CancelAllNotifications() {
    if (auto* n = Notifications())
        n->CancelAllNotifications();
}

platform::Task<bool> ZorvFramework::RequestAuthorization() {
    auto* n = Notifications();
    if (!n)
        co_return false;
    co_return co_await n->RequestAuthorization();
}

void ZorvFramework::ForceShowRating() {
    auto* h = Handler();
    if (h && h->RatingService)
        h->RatingService->ForceShow();
}

// False also covers a missing rating service, not just a refusal by the service.
bool ZorvFramework::ReadyToShowRating(bool isPlayerHappy) {
    auto* h = Handler();
    if (!h || !h->RatingService)
        return false;
    return h->RatingService->OnReadyToShowRating(isPlayerHappy);
}

void ZorvFramework::ShowInstanceIdPopup() {
    if (auto* h = Handler())
        h->ShowInstanceIdPopup();
}

// Reads the reachability state the platform reports; no request is sent, so true does not prove
// that a server answers.
bool ZorvFramework::HasInternetReachability() {
    return platform::Application::internetReachability != platform::NetworkReachability::NotReachable;
}

// A handler or listener left in these statics would be carried into a later engine run within the
// same process.
void ZorvFramework::Reset() {
    frameworkHandler = nullptr;
    OnApplicationPaused.Clear();
    OnRewardedAvailabilityChanged.Clear();
    OnInterstitialAvailabilityChanged.Clear();
    OnBannerFailed.Clear();
    OnBannerLoaded.Clear();
    IsRewardedSkipped = IsInterstitialSkipped = IsBannerLoaded = false;
    BannerHeight = 0;
}
