/*
 * Holds shared pointers to the framework's services beside the state of one start-up run: the
 * tracking result, the consent answers and the two completion flags. Progress and progressReport
 * both go through the single LoadingProgress reporter, so whatever is shown there comes from one
 * source. GameLoadCompleted only raises a flag and does no work itself.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/common/FrameworkTypes.h"
#include "framework/consent/ZorvGDPRService.h"
#include "framework/core/LoadingProgressReporter.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Behaviour.h"
#include "platform/tasks/Task.h"

// Forward declarations are enough here because shared_ptr accepts an incomplete type; code that
// calls into one of these services has to include its header.
class ZorvFrameworkSettings;
class RatingService;
class NotificationService;
class ZorvRemoteConfig;
class AdService;
class ZorvAnalytics;
class IAppTrackingService;
class ZorvPopupHandler;

// The one persistent start-up orchestrator: runs the start-up sequence behind the loading screen and
// wires the facade.
class ZorvFrameworkHandler : public platform::Behaviour, public platform::Injectable {
public:
    platform::Event<bool> OnApplicationPaused;
    // Null until assigned. progressReport and Progress dereference it unchecked, so it must be set
    // before either is called.
    std::unique_ptr<LoadingProgressReporter> LoadingProgress;
    bool IsInitialized = false;
    bool _gameLoadCompleted = false;
    AppTrackingResult _trackingResult = AppTrackingResult::NotDetermined;
    bool _isAdvertiserTrackingEnabled = false;
    // Both consents start as true, while _isAdvertiserTrackingEnabled starts as false.
    bool _adsConsent = true;
    bool _analyticsConsent = true;

    std::shared_ptr<ZorvFrameworkSettings> FrameworkSettings;
    // The leading :: names the global class, because the member of the same name hides it inside
    // this class.
    std::shared_ptr<::RatingService> RatingService;
    std::shared_ptr<ZorvGDPRService> GDPRService;
    std::shared_ptr<::NotificationService> NotificationService;
    std::shared_ptr<ZorvRemoteConfig> RemoteService;
    std::shared_ptr<platform::DiContainer> Container;
    std::shared_ptr<AdService> AdsService;
    std::shared_ptr<ZorvAnalytics> AnalyticsService;
    std::shared_ptr<IAppTrackingService> AppTrackingService;
    std::shared_ptr<ZorvPopupHandler> PopupHandler;

    LoadingProgressReporter& progressReport() { return *LoadingProgress; }

    // The largest 32-bit int, at the opposite end of the order from ZorvFrameworkInjector, which
    // returns the smallest.
    int ExecutionOrder() const override { return 2147483647; }
    void Construct(platform::DiContainer& container) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    platform::Task<> Initialize();
    platform::Task<> CheckGameLoadProcess();
    void GameLoadCompleted() { _gameLoadCompleted = true; }
    bool IsVersionUpToDate() const;
    void OnConfigFetched();
    void OnConsentGiven(const ZorvGDPRService::GdprConsent& consent);
    platform::Task<> InitAds();
    void OnAdsInit();
    void OnApplicationPauseCustom(bool paused);
    void SetPartnerNetworkAdvertiserTrackingEnabled(bool enabled);
    void ShowInstanceIdPopup();
    // The consent popup straight through the popup handler: its close reaches only the popup handler.
    void ShowGDPRPopup();
    void OnGdprDoesNotApply(bool consent, bool trackingEnabled);
    void OnConsentUpdated(const ZorvGDPRService::GdprConsent&) {}

private:
    platform::Task<> StartRoutine();
    void Progress(float value) { LoadingProgress->Report(value); }
};
