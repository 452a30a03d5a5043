#include "framework/analytics/ZorvAnalytics.h"

#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Journal.h"

void ZorvAnalytics::Construct(platform::DiContainer& container) {
    _zorvFrameworkSettings = container.TryResolve<ZorvFrameworkSettings>();
}

void ZorvAnalytics::Tick() {}
void ZorvAnalytics::InitMMP() { platform::Journal::Record("analytics", "InitMMP"); }
void ZorvAnalytics::Init(bool consent, bool tracking) {
    platform::Journal::Record("analytics", "Init", {{"consent", consent}, {"tracking", tracking}});
}
void ZorvAnalytics::SetLevelId(int levelIndex, const std::string& levelId) {
    platform::Journal::Record("analytics", "SetLevelId", {{"levelIndex", levelIndex}, {"levelId", levelId}});
}
void ZorvAnalytics::OnGameStarted(int levelIndex, const std::string& levelId, StartType startType,
                                  const ParameterMap&) {
    platform::Journal::Record("analytics", "custom_level_start",
                              {{"index", levelIndex}, {"id", levelId}, {"status", ToString(startType)}});
}
void ZorvAnalytics::OnGamePlayed(int levelIndex, const std::string& levelId, EndType endType, const ParameterMap&) {
    platform::Journal::Record("analytics", "custom_level_end",
                              {{"index", levelIndex}, {"id", levelId}, {"status", ToString(endType)}});
}
void ZorvAnalytics::TrackCrash(const std::exception& exception) {
    platform::Journal::Record("analytics", "TrackCrash", {{"message", exception.what()}});
}
void ZorvAnalytics::SetCurrentScene(const std::string& scene) {
    platform::Journal::Record("analytics", "screen_view", {{"screen_name", scene}});
}
void ZorvAnalytics::TrackEvent(const std::string& eventName, const ParameterMap&) {
    platform::Journal::Record("analytics", eventName);
}
void ZorvAnalytics::TrackLogProgress(const std::string& progress, int status) {
    platform::Journal::Record("analytics", "log_progress", {{"progressName", progress}, {"status", status}});
}
void ZorvAnalytics::TrackEvent(const std::string& eventName) { platform::Journal::Record("analytics", eventName); }
void ZorvAnalytics::SetUserProperty(const std::string& property, const std::string& value) {
    platform::Journal::Record("analytics", "SetUserProperty", {{"property", property}, {"value", value}});
}
void ZorvAnalytics::OnApplicationPaused(bool paused) {
    platform::Journal::Record("analytics", "OnApplicationPaused", {{"paused", paused}});
}
void ZorvAnalytics::SetABDetails(const std::string& key, const std::string& value) {
    platform::Journal::Record("analytics", "ABTestStart", {{"key", key}, {"value", value}});
}
void ZorvAnalytics::ABTestFinish(const std::string& key, const std::string& value) {
    platform::Journal::Record("analytics", "ABTestFinish", {{"key", key}, {"value", value}});
}
std::string ZorvAnalytics::GetAttributionId() { return {}; }
