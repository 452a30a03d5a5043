/*
 * Routes level, ad, property and custom reports to the back-end wrappers. The two TrackEvent
 * overloads refresh the internet status, then send to the social, game-stats and
 * platform-analytics wrappers. OnGameStarted opens a level timer, Tick advances it on each counted
 * frame, and OnGamePlayed takes it out to report the duration. Construct has to run before
 * InitMMP, Init or OnGameStarted, since they use the resolved settings or tracker. Init starts two
 * of the back-ends, sends the day milestones that are due and lets the timers count.
 */
#include "framework/analytics/ZorvAnalytics.h"

#include "framework/analytics/DayIndexTracker.h"
#include "framework/analytics/backends/AttributionWrapper.h"
#include "framework/analytics/backends/CrashReporterWrapper.h"
#include "framework/analytics/backends/GameStatsWrapper.h"
#include "framework/analytics/backends/PlatformAnalyticsWrapper.h"
#include "framework/analytics/backends/SocialWrapper.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/Engine.h"
#include "platform/net/Reachability.h"

namespace {

// The level id comes first: level 5 with the id "forest" becomes "forest_5". Start and end reports
// build the name the same way, so they pair up.
std::string Progression(int levelIndex, const std::string& levelId) {
    return levelId + "_" + std::to_string(levelIndex);
}

GameStatsWrapper::ProgressionStatus EndStatus(EndType endType) {
    switch (endType) {
    case EndType::Success:
    // A skipped level counts as completed and a quit one as failed; the exact end type still
    // travels in the "status" parameter.
    case EndType::Skip:
        return GameStatsWrapper::ProgressionStatus::Complete;
    case EndType::Fail:
    case EndType::Quit:
        return GameStatsWrapper::ProgressionStatus::Fail;
    }
    // Reached only for a value outside the four cases above.
    return GameStatsWrapper::ProgressionStatus::Undefined;
}

} // namespace

ZorvAnalytics::ZorvAnalytics() {
    // The hook can fire before Init; canCount starts as false, so those ticks return at once.
    tickHook_ = platform::Engine::AddHook(platform::FramePhase::AfterUpdate, [this] { Tick(); });
}

ZorvAnalytics::~ZorvAnalytics() {
    // Both hooks capture this, so they must be gone before the object is. A zero trackEventHook_
    // means that Init never subscribed.
    platform::Engine::RemoveHook(tickHook_);
    if (trackEventHook_)
        ZorvFrameworkData::OnTrackEvent.Remove(trackEventHook_);
}

void ZorvAnalytics::Construct(platform::DiContainer& container) {
    _zorvFrameworkSettings = container.Resolve<ZorvFrameworkSettings>();
    _dayIndexTracker = container.Resolve<DayIndexTracker>();
}

void ZorvAnalytics::InitMMP() {
    AttributionWrapper::Init(*_zorvFrameworkSettings);
}

void ZorvAnalytics::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    SocialWrapper::Init(consent, isAdvertiserTrackingEnabled).Forget();
    // The task is not awaited, but this call does its work before it returns, so with consent the
    // day milestones sent next go straight to the SDK instead of into the queue.
    GameStatsWrapper::Init(consent, isAdvertiserTrackingEnabled).Forget();
    TrackReachLevelEvents();
    // A second Init must not subscribe again, or each OnTrackEvent would be tracked twice.
    if (!trackEventHook_)
        trackEventHook_ = ZorvFrameworkData::OnTrackEvent.Add([this](const std::string& name) { TrackEvent(name); });
    canCount = true;
}

// The tracker has already marked these entries as sent when it returns them, so each one must be
// reported here; a dropped entry would not come back. An entry for day 3 sends "reach_day_3" to
// the event back-ends and its own event id to attribution.
void ZorvAnalytics::TrackReachLevelEvents() {
    for (const auto& e : _dayIndexTracker->Initialize()) {
        TrackEvent("reach_day_" + std::to_string(e.dayIndex));
        AttributionWrapper::TrackEvent(e.eventId.Value());
    }
}

void ZorvAnalytics::Tick() {
    if (!canCount)
        return;
    for (auto it = _durations.rbegin(); it != _durations.rend(); ++it)
        it->Tick();
}

void ZorvAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
    CrashReporterWrapper::SetLevelIdKey(levelId);
    CrashReporterWrapper::SetLevelKey(std::to_string(levelIndex));
}

void ZorvAnalytics::OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                                  const ParameterMap& extraParams) {
    // Set before anything else, so that a crash logged during the rest of the start already
    // carries the new level.
    SetLevelId(levelIndex, levelId);
    for (const auto& e : _zorvFrameworkSettings->AttributionKeys.ReachLevelEvents) {
        if (e.levelIndex != levelIndex)
            continue;
        TrackEvent("reach_level_" + std::to_string(levelIndex));
        AttributionWrapper::TrackEvent(e.eventId.Value());
    }
    // A level started twice without an end leaves two timers with the same index and id;
    // OnGamePlayed searches from the back and takes the newest.
    _durations.emplace_back(levelIndex, levelId);
    ParameterMap parameters = extraParams;
    // insert_or_assign replaces a caller's entry under the same key, where a plain insert would
    // keep the caller's value.
    parameters.insert_or_assign("index", levelIndex);
    parameters.insert_or_assign("id", levelId);
    parameters.insert_or_assign("status", ToString(startType));
    GameStatsWrapper::TrackProgressEvent(GameStatsWrapper::ProgressionStatus::Start, Progression(levelIndex, levelId),
                                         std::nullopt, parameters);
    TrackEvent("custom_level_start", parameters);
}

void ZorvAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType,
                                 const ParameterMap& extraParams) {
    // Stays 0 when no open timer matches; the end of the level is reported all the same.
    float duration = 0;
    for (auto it = _durations.rbegin(); it != _durations.rend(); ++it) {
        if (it->IsEqual(levelIndex, levelId)) {
            duration = it->Duration();
            // A reverse iterator's base() lies one past its element, so next(it).base() is the
            // element itself: for the last of three timers, it.base() is position 3 and
            // next(it).base() is position 2. The erase invalidates the iterator, so the loop has
            // to stop here.
            _durations.erase(std::next(it).base());
            break;
        }
    }
    ParameterMap parameters = extraParams;
    parameters.insert_or_assign("index", levelIndex);
    parameters.insert_or_assign("id", levelId);
    parameters.insert_or_assign("duration", duration);
    parameters.insert_or_assign("status", ToString(endType));
    GameStatsWrapper::TrackProgressEvent(EndStatus(endType), Progression(levelIndex, levelId), std::nullopt,
                                         parameters);
    TrackEvent("custom_level_end", parameters);
}

void ZorvAnalytics::TrackCrash(const std::exception& exception) {
    CrashReporterWrapper::LogException(exception);
}

void ZorvAnalytics::SetCurrentScene(const std::string& scene) {
    PlatformAnalyticsWrapper::SetSceneView(scene);
}

void ZorvAnalytics::TrackEvent(const std::string& eventName, const ParameterMap& parameters) {
    // Comes first, so that a changed connection is set as a user property before the event itself
    // is logged.
    CheckInternetStatusUserProperty();
    SocialWrapper::LogAppEvent(eventName, std::nullopt, parameters);
    GameStatsWrapper::TrackDesignEvent(eventName, std::nullopt, parameters);
    PlatformAnalyticsWrapper::LogAppEvent(eventName, parameters);
    std::string line = "Tracking Regular Event : " + eventName;
    for (const auto& [key, value] : parameters)
        line += "  ***** " + key + " : " + ParameterToText(value);
    ZorvLog::Log(Tag, line);
}

void ZorvAnalytics::TrackEvent(const std::string& eventName) {
    CheckInternetStatusUserProperty();
    SocialWrapper::LogAppEvent(eventName, std::nullopt, {});
    GameStatsWrapper::TrackDesignEvent(eventName, std::nullopt, {});
    PlatformAnalyticsWrapper::LogAppEvent(eventName);
    ZorvLog::Log(Tag, "Tracking Regular Event : " + eventName);
}

// Calls the wrappers directly because TrackEvent passes no numeric value: here a status of 3
// reaches GameStats as the value 3.0 as well as in the parameters.
void ZorvAnalytics::TrackLogProgress(const std::string& progress, int status) {
    ParameterMap parameters{{"progressName", progress}, {"status", status}};
    SocialWrapper::LogAppEvent("log_progress", std::nullopt, parameters);
    GameStatsWrapper::TrackDesignEvent("log_progress", static_cast<float>(status), parameters);
    PlatformAnalyticsWrapper::LogAppEvent("log_progress", parameters);
}

// Runs for each event sent through TrackEvent, so the property is set only when the name differs
// from the last one. SetUserProperty does not call TrackEvent, so this cannot recurse.
void ZorvAnalytics::CheckInternetStatusUserProperty() {
    auto name = platform::Reachability::Name(platform::Reachability::Get());
    if (name == lastInternetStatus)
        return;
    lastInternetStatus = name;
    SetUserProperty("internet_status", name);
}

void ZorvAnalytics::SetUserProperty(const std::string& property, const std::string& value) {
    PlatformAnalyticsWrapper::SetUserProperty(property, value);
    CrashReporterWrapper::SetCustomKey(property, value);
    ZorvLog::Log(Tag, "Setting User Property : " + property + "  *****  " + value);
}

void ZorvAnalytics::SetConsent(bool consent) {
    SocialWrapper::SetConsent(consent);
    // Without consent this also empties the queue of reports still waiting for GameStats.
    GameStatsWrapper::SetConsent(consent);
    PlatformAnalyticsWrapper::SetConsent(consent);
}

// Keeps paused time out of the level durations: at normal time scale, 40 s of play, a 30 s pause
// and 20 s more play give about 60 s.
void ZorvAnalytics::OnApplicationPaused(bool paused) {
    canCount = !paused;
}

void ZorvAnalytics::OnSummitImpressionTracked(double revenue, const std::string& networkName,
                                              const std::string& adUnitId, const std::string& adType,
                                              const std::string& placement, const ParameterMap& extras) {
    // Only attribution is given the ad unit id here; the event below holds it only if the caller
    // put it in extras.
    AttributionWrapper::TrackSummitAdRevenue(revenue, networkName, adUnitId, placement);
    ParameterMap parameters = extras;
    parameters.insert_or_assign("ad_type", adType);
    parameters.insert_or_assign("revenue", revenue);
    parameters.insert_or_assign("networkName", networkName);
    parameters.insert_or_assign("placement", placement);
    TrackEvent("custom_ad_impression", parameters);
}

void ZorvAnalytics::OnRewardedShown(const std::string& placement, const ParameterMap& extras) {
    ParameterMap parameters = extras;
    parameters.insert_or_assign("placement", placement);
    TrackEvent("rewarded_trigger", parameters);
}

void ZorvAnalytics::SetABDetails(const std::string& key, const std::string& value) {
    ZorvLog::Log(Tag, "User Has AB Test Started: Key:" + key + "  Value: " + value);
    TrackEvent("ABTestStart", {{"key", key}, {"value", value}});
}

void ZorvAnalytics::ABTestFinish(const std::string& key, const std::string& value) {
    ZorvLog::Log(Tag, "User Has AB Test Finished: Key:" + key + "  Value: " + value);
    TrackEvent("ABTestFinish", {{"key", key}, {"value", value}});
}

std::string ZorvAnalytics::GetAttributionId() {
    return AttributionWrapper::GetAttributionDeviceId();
}
