#include "framework/analytics/DayIndexTracker.h"

#include <chrono>
#include <optional>

#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Time.h"
#include "platform/data/Numbers.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Whole days since the stored first open; none when the stored text is blank, not a 64-bit integer or before
// 1970 (no phone opened the app then, and the difference could not be taken).
std::optional<long long> DaysSinceFirstOpen() {
    auto seconds = platform::ParseInt64(platform::PlayerPrefs::GetString(DayIndexTracker::FirstOpenDateKey, ""));
    if (!seconds || *seconds < 0)
        return std::nullopt;
    auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(platform::Time::UtcNow().time_since_epoch()) -
                   std::chrono::seconds(*seconds);
    return std::chrono::duration_cast<std::chrono::days>(elapsed).count();
}

std::string MarkKey(const ReachDayEvent& e) {
    return std::to_string(e.dayIndex) + "-" + e.eventId.Value();
}

} // namespace

void DayIndexTracker::Construct(platform::DiContainer& container) {
    settings_ = container.Resolve<ZorvFrameworkSettings>();
}

std::vector<ReachDayEvent> DayIndexTracker::Initialize() {
    std::vector<ReachDayEvent> due;
    if (settings_->AttributionKeys.ReachDayEvents.empty())
        return due;
    auto day = DaysSinceFirstOpen();
    if (!day)
        return due;
    for (const auto& e : settings_->AttributionKeys.ReachDayEvents) {
        // The day must match exactly: a milestone for day 3 is not returned on day 4, even if the
        // game was not opened on day 3.
        if (e.dayIndex != *day || HasEventSent(MarkKey(e)))
            continue;
        SetEventSend(MarkKey(e));
        due.push_back(e);
    }
    return due;
}

bool DayIndexTracker::HasEventSent(const std::string& key) {
    return platform::PlayerPrefs::HasKey(key);
}

void DayIndexTracker::SetEventSend(const std::string& key) {
    platform::PlayerPrefs::SetInt(key, 1);
}
