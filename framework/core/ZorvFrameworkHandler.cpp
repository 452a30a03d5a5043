/*
 * Runs the framework's start-up sequence and afterwards passes pause events on to the services.
 * Start launches StartRoutine, which awaits Initialize: analytics, platform app, remote config,
 * version check, ad service, consent, rating and notifications, in that order. Construct must have
 * run before Start, as the steps use the resolved services without a check. Once AdsService
 * exists, StartRoutine wires the facade and sets IsInitialized; ads and notifications start in
 * detached tasks and may still be under way by then.
 */
#include "framework/core/ZorvFrameworkHandler.h"

#include <nlohmann/json.hpp>

#include "framework/ads/AdService.h"
#include "framework/ads/AdServiceInstaller.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/analytics/backends/CrashReporterWrapper.h"
#include "framework/analytics/backends/GameStatsWrapper.h"
#include "framework/analytics/backends/PlatformAppWrapper.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/common/ZorvPopupHandler.h"
#include "framework/config/ZorvRemoteConfig.h"
#include "framework/consent/AppTrackingService.h"
#include "framework/consent/PopupGDPR.h"
#include "framework/core/PopupInstanceId.h"
#include "framework/core/UpdatePopup.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvVersionUtils.h"
#include "framework/notifications/NotificationService.h"
#include "framework/rating/RatingService.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/ErrorText.h"
#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/TaskScheduler.h"

namespace {

// Renaming this key would lose the stored list: running tests would be reported as new and ended
// ones never as finished.
const std::string kAbTestKey = "abTestDetailsSaveKey";

} // namespace

void ZorvFrameworkHandler::Construct(platform::DiContainer& c) {
    FrameworkSettings = c.Resolve<ZorvFrameworkSettings>();
    Container = c.weak_from_this().lock();
    RatingService = c.Resolve<::RatingService>();
    GDPRService = c.Resolve<ZorvGDPRService>();
    NotificationService = c.Resolve<::NotificationService>();
    RemoteService = c.Resolve<ZorvRemoteConfig>();
    AnalyticsService = c.Resolve<ZorvAnalytics>();
    // Looked up as optional: without a popup handler the popup methods do nothing, and an outdated
    // app still stops in Initialize, without a message.
    PopupHandler = c.TryResolve<ZorvPopupHandler>();
    AppTrackingService = c.Resolve<IAppTrackingService>();
}

void ZorvFrameworkHandler::Awake() {
    IsInitialized = false;
    _gameLoadCompleted = false;
    platform::DontDestroyOnLoad(gameObject());
    LoadingProgress = std::make_unique<LoadingProgressReporter>();
    ZorvLog::SetLogLevel();
    ZorvFramework::frameworkHandler = this;
}

void ZorvFrameworkHandler::Start() {
    StartRoutine().Forget();
}

platform::Task<> ZorvFrameworkHandler::StartRoutine() {
    // The object can be destroyed while the coroutine waits, so self is tested after the await
    // before a member is touched; the other coroutines here do the same.
    platform::Ref<ZorvFrameworkHandler> self(this);
    std::exception_ptr error;
    try {
        co_await Initialize();
    } catch (...) {
        error = std::current_exception();
    }
    if (!self)
        co_return;
    // An error does not by itself stop the framework: if RatingService->Initialize throws,
    // AdsService is already set, so the error is reported and the wiring still goes ahead.
    if (error) {
        auto text = platform::ErrorText(error);
        platform::Log::Error("[ZorvFramework] ZorvFramework Init Error." + text);
        if (AnalyticsService)
            AnalyticsService->TrackCrash(std::runtime_error("ZorvFramework Init Error." + text));
    }
    // Wiring needs the ad service: a sequence that ended before it existed leaves the framework halted.
    if (!AdsService)
        co_return;
    ZorvFramework::Init();
    IsInitialized = true;
    CheckGameLoadProcess().Forget();
}

platform::Task<> ZorvFrameworkHandler::Initialize() {
    if (IsInitialized)
        co_return;
    platform::Ref<ZorvFrameworkHandler> self(this);
    AnalyticsService->InitMMP();
    Progress(0.3f);
    GameStatsWrapper::PrepareGameStats(*FrameworkSettings);

    std::exception_ptr failure;
    // The number after the step name is its state: 0 when it begins, 1 when it succeeds, 2 when it
    // fails or runs out of time.
    AnalyticsService->TrackLogProgress("platform_app_init", 0);
    try {
        co_await platform::WithTimeout(PlatformAppWrapper::Init(), 5.0);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    AnalyticsService->TrackLogProgress("platform_app_init", failure ? 2 : 1);
    Progress(0.5f);

    failure = nullptr;
    AnalyticsService->TrackLogProgress("platform_remote_init", 0);
    try {
        // Past the limit the service goes on in the background and still applies the values when they come.
        co_await platform::WithTimeout(RemoteService->Init(), 10.0);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        AnalyticsService->TrackLogProgress("platform_remote_init", 1);
    } else {
        auto text = platform::ErrorText(failure);
        AnalyticsService->TrackLogProgress("platform_remote_init", 2);
        AnalyticsService->TrackCrash(std::runtime_error("Platform Remote Timeout or Exception. " + text));
        platform::Log::Info("[ZorvFramework] Platform Remote Timeout or Exception. " + text);
    }
    // Called after a failed fetch too: it tests isFetched itself and saves the framework data
    // either way.
    OnConfigFetched();
    Progress(0.6f);

    _trackingResult = AppTrackingResult::Authorized;
    // Set before OnConsentGiven below, which hands the flag to analytics.
    _isAdvertiserTrackingEnabled = true;
    Progress(0.7f);

    // Leaving here keeps AdsService empty, so StartRoutine returns before ZorvFramework::Init and
    // an outdated app stays halted at progress 0.7. In a scene of another name the version is not
    // compared.
    if (platform::SceneManager::GetActiveScene()->name() == "ZorvMainScene" && !IsVersionUpToDate()) {
        AnalyticsService->TrackLogProgress("update_popup", 0);
        if (PopupHandler)
            PopupHandler->Show<UpdatePopup>(0);
        co_return;
    }

    AnalyticsService->TrackLogProgress("ads_service_install", 0);
    if (!Container)
        throw std::runtime_error("the start scene has no container");
    AdServiceInstaller installer;
    installer.InstallBindings(*Container);
    AdsService = Container->Resolve<AdService>();
    AnalyticsService->TrackLogProgress("ads_service_install", 1);

    // Fixed flags: GDPR not applicable, ads and analytics granted, so both consents come out true.
    // AdsService must be set by now, as the call uses it.
    OnConsentGiven(ZorvGDPRService::GdprConsent{false, true, true, true});
    // Counted before NotificationService->Initialize below compares SessionCount with its
    // threshold for asking permission.
    ZorvFrameworkData::CountSession();
    AnalyticsService->SetCurrentScene("Loading");
    Progress(0.8f);
    Progress(0.9f);
    AnalyticsService->TrackLogProgress("rating_service_init", 0);
    RatingService->Initialize();
    AnalyticsService->TrackLogProgress("notification_service_init", 0);
    NotificationService->Initialize().Forget();
    Progress(1.0f);
}

platform::Task<> ZorvFrameworkHandler::CheckGameLoadProcess() {
    platform::Ref<ZorvFrameworkHandler> self(this);
    co_await platform::Delay(10.0);
    if (self && !_gameLoadCompleted)
        platform::Log::Error("[ZorvFramework] YOU NEED TO CALL ZorvFramework.GameLoadCompleted()");
}

// With latest 1.4.0 and running 1.3.9 the comparison gives 1, so the app is outdated; an equal or
// older latest version, or an empty one, counts as up to date.
bool ZorvFrameworkHandler::IsVersionUpToDate() const {
    return ZorvVersionUtils::CompareVersions(FrameworkSettings->latestAppVersion, platform::Application::version) <= 0;
}

// Compares the stored A/B list with the fetched one. Stored A=1, B=2 and fetched A=1, C=3: A
// matches and is struck from stored, C is reported through SetABDetails, and B, left over, is
// reported as finished. The list saved for the next start is A=1, C=3. A test whose value changed
// is reported both as new and as finished.
void ZorvFrameworkHandler::OnConfigFetched() {
    if (RemoteService->isFetched) {
        std::vector<ConfigDetails> stored;
        auto text = platform::PlayerPrefs::GetString(kAbTestKey, "");
        if (!text.empty()) {
            try {
                stored = nlohmann::json::parse(text).get<std::vector<ConfigDetails>>();
            } catch (const std::exception& e) {
                // A stored list that does not parse would halt every later start: start afresh.
                platform::Log::Warning("[ZorvFramework] Stored A/B test list cannot be read (" + std::string(e.what()) +
                                       "); it is replaced by the fetched list.");
                stored.clear();
            }
        }
        std::vector<ConfigDetails> fresh;
        for (auto& [key, value] : RemoteService->GetABList()) {
            auto same = std::find_if(stored.begin(), stored.end(),
                                     [&](const ConfigDetails& d) { return d.Key == key && d.Value == value; });
            if (same != stored.end())
                stored.erase(same);
            else
                AnalyticsService->SetABDetails(key, value);
            fresh.push_back(ConfigDetails{key, value});
        }
        AnalyticsService->SetUserProperty("HasABTest", fresh.empty() ? "0" : "1");
        for (auto& d : stored)
            AnalyticsService->ABTestFinish(d.Key, d.Value);
        platform::PlayerPrefs::SetString(kAbTestKey, nlohmann::json(fresh).dump());
    }
    ZorvFrameworkData::Save();
}

// Where GDPR does not apply, consent counts as given whatever the flags say: applicable with ads
// refused gives false, not applicable with ads refused gives true. An exception in here is
// reported and swallowed, so Initialize goes on to rating and notifications.
void ZorvFrameworkHandler::OnConsentGiven(const ZorvGDPRService::GdprConsent& consent) {
    try {
        _adsConsent = consent.IsAdsConsentGiven || !consent.IsGdprApplicable;
        _analyticsConsent = consent.IsAnalyticsConsentGiven || !consent.IsGdprApplicable;
        platform::Log::Info("[ZorvFramework] Ads Consent:" + platform::FormatBool(_adsConsent));
        platform::Log::Info("[ZorvFramework] Analytics Consent:" + platform::FormatBool(_analyticsConsent));
        AnalyticsService->TrackLogProgress("analytics_init", 0);
        AnalyticsService->Init(_analyticsConsent, _isAdvertiserTrackingEnabled);
        SetPartnerNetworkAdvertiserTrackingEnabled(_isAdvertiserTrackingEnabled);
        AnalyticsService->TrackLogProgress("analytics_init", 1);
        // Consent has to reach the ad service before InitAds starts it.
        AdsService->SetConsent(_adsConsent);
        AnalyticsService->TrackLogProgress("ads_service_init", 0);
        InitAds().Forget();
        CrashReporterWrapper::InitKeys(_analyticsConsent);
        CrashReporterWrapper::SetCustomKey("ZorvFrameworkAppVersion", platform::Application::version);
    } catch (...) {
        platform::detail::ReportUnobserved(std::current_exception());
    }
}

// The event handlers and the closing mark come only after Init completes; if it throws, neither is
// reached.
platform::Task<> ZorvFrameworkHandler::InitAds() {
    platform::Ref<ZorvFrameworkHandler> self(this);
    co_await AdsService->Init(transform());
    if (!self)
        co_return;
    OnAdsInit();
    AnalyticsService->TrackLogProgress("ads_service_init", 1);
}

// A full-screen ad counts as a pause for the game and analytics only; going through
// OnApplicationPauseCustom keeps the ad service and the notifications from treating it as the app
// leaving the foreground.
void ZorvFrameworkHandler::OnAdsInit() {
    AdsService->OnInterstitialShown.Add([this](bool v) { OnApplicationPauseCustom(v); });
    AdsService->OnRewardedShown.Add([this](bool v) { OnApplicationPauseCustom(v); });
}

void ZorvFrameworkHandler::OnApplicationPauseCustom(bool paused) {
    if (OnApplicationPaused)
        OnApplicationPaused(paused);
    AnalyticsService->OnApplicationPaused(paused);
}

// The app can be paused before the ad service exists, hence the test; NotificationService ignores
// the call until it is initialized. Pausing means losing focus, so the flag is inverted.
void ZorvFrameworkHandler::OnApplicationPause(bool paused) {
    OnApplicationPauseCustom(paused);
    if (AdsService)
        AdsService->OnApplicationPaused(paused);
    NotificationService->OnApplicationFocus(!paused);
}

void ZorvFrameworkHandler::SetPartnerNetworkAdvertiserTrackingEnabled(bool enabled) {
    platform::Sdk::Social().SetDataProcessingOptions({});
    platform::Log::Info("[ZorvFramework] Partner Network Advertiser Tracking enabled:" + platform::FormatBool(enabled));
}

void ZorvFrameworkHandler::ShowInstanceIdPopup() {
    if (PopupHandler)
        PopupHandler->Show<PopupInstanceId>(0);
}

void ZorvFrameworkHandler::ShowGDPRPopup() {
    if (PopupHandler)
        PopupHandler->Show<PopupGDPR>(0);
}

// Starts analytics alone with the given flags; the stored consents and the ad service are
// untouched. OnConsentGiven also calls AnalyticsService->Init, so using both initializes it twice.
void ZorvFrameworkHandler::OnGdprDoesNotApply(bool consent, bool trackingEnabled) {
    AnalyticsService->TrackLogProgress("analytics_init", 0);
    AnalyticsService->Init(consent, trackingEnabled);
    AnalyticsService->TrackLogProgress("analytics_init", 1);
}
