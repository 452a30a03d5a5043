/*
 * Keeps the list of pending local notifications and moves it between the game and the device. In
 * Queue mode a notification with a delivery time waits in PendingNotifications; Tick drops it once
 * its time has passed, OnBackgrounding hands the remaining ones to the platform, and
 * OnForegrounding rebuilds the list and, by mode, cancels what the device holds. Initialize
 * creates Platform and sets isInitialized last; until then focus changes and ticks do nothing.
 */
#include "framework/notifications/NotificationService.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/notifications/AndroidNotificationsPlatform.h"
#include "framework/notifications/GameNotificationChannel.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Sdk.h"

namespace {

using platform::LocalNotifications;

// "yyMMddHHmmssffffff" of a local time.
std::string TimeText(std::chrono::system_clock::time_point local) {
    using namespace std::chrono;
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<microseconds>(local - day)};
    char text[32];
    // Fixed widths with leading zeros: 14:07:09.000123 ends the text with 140709000123.
    std::snprintf(text, sizeof text, "%02d%02u%02u%02ld%02ld%02ld%06ld", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()), static_cast<long>(clock.subseconds().count()));
    return text;
}

// 32-bit FNV-1a; the multiplication wraps modulo 2^32, which unsigned arithmetic allows. Taking
// bytes as unsigned char keeps values above 127 from being sign-extended.
std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

// Notifications without a time sort after those that have one, and two without a time count as
// equal, which keeps this the strict ordering std::stable_sort needs.
bool EarlierDelivery(const std::shared_ptr<PendingNotification>& a, const std::shared_ptr<PendingNotification>& b) {
    auto ta = a->Notification->DeliveryTime(), tb = b->Notification->DeliveryTime();
    if (!tb)
        return ta.has_value();
    return ta && *ta < *tb;
}

} // namespace

NotificationService::NotificationService() {
    tickHook_ = platform::Engine::AddHook(platform::FramePhase::AfterUpdate, [this] { Tick(); });
}

NotificationService::~NotificationService() {
    platform::Engine::RemoveHook(tickHook_);
}

void NotificationService::Construct(platform::DiContainer& container) {
    _zorvFrameworkSettings = container.TryResolve<ZorvFrameworkSettings>();
}

platform::Task<> NotificationService::Initialize() {
    std::vector<GameNotificationChannel> channels{
        GameNotificationChannel("defaultId", "Default Game Channel", "Generic notifications")};
    auto android = std::make_shared<AndroidNotificationsPlatform>();
    Platform = android;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto& c = channels[i];
        if (i == 0)
            android->DefaultChannelId = c.Id;
        LocalNotifications::Channel channel;
        channel.id = c.Id;
        channel.name = c.Name;
        channel.description = c.Description;
        // The casts carry the number over unchanged, so both enums must give the same meaning to
        // the same value.
        channel.importance = static_cast<LocalNotifications::Importance>(static_cast<int>(c.Style));
        channel.canBypassDnd = c.HighPriority;
        channel.canShowBadge = c.ShowsBadge;
        channel.enableLights = c.ShowLights;
        channel.enableVibration = c.Vibrates;
        channel.lockScreenVisibility =
            static_cast<LocalNotifications::LockScreenVisibility>(static_cast<int>(c.Privacy));
        channel.vibrationPattern.assign(c.VibrationPattern.begin(), c.VibrationPattern.end());
        platform::Sdk::Notifications().RegisterChannel(channel);
    }
    PendingNotifications.clear();
    Platform->NotificationReceived.Add(
        [this](const std::shared_ptr<IGameNotification>& delivered) { OnNotificationReceived(delivered); });
    // Called directly, since OnApplicationFocus returns while isInitialized is false. The list was
    // just emptied, so nothing is requeued; by mode, notifications left on the device from an
    // earlier run are cancelled.
    OnForegrounding();

    const auto& s = _zorvFrameworkSettings ? *_zorvFrameworkSettings : ZorvFrameworkSettings::Defaults();
    if (s.AuthorizationType() == ZorvFrameworkSettings::AuthorizationTypeEnum::AutoWithSession &&
        ZorvFrameworkData::SessionCount() >= s.SessionCountToAuthorize()) {
        auto request = RequestAuthorization();
        co_await request;
    }
    isInitialized = true;
}

void NotificationService::OnForegrounding() {
    // Entries flagged for rescheduling that are still ahead are queued again, as new notifications with the
    // same content and id, and go to the device at the next backgrounding.
    std::vector<std::shared_ptr<PendingNotification>> kept;
    // Without this mode kept stays empty, and the whole pending list is dropped.
    if (Has(OperatingMode::RescheduleAfterClearing)) {
        const auto now = platform::Time::LocalNow();
        for (const auto& entry : PendingNotifications) {
            const auto& old = entry->Notification;
            auto due = old->DeliveryTime();
            // At 12:00, an entry due 11:50 and an unflagged one due 12:30 are dropped; a flagged
            // one due 12:30 is requeued.
            if (!entry->Reschedule || !due || *due <= now)
                continue;
            // A new notification is needed because OnBackgrounding skips those already marked
            // Scheduled.
            auto copy = Platform->CreateNotification();
            copy->SetId(old->Id());
            copy->SetTitle(old->Title());
            copy->SetBody(old->Body());
            copy->SetSubtitle(old->Subtitle());
            copy->SetData(old->Data());
            copy->SetGroup(old->Group());
            copy->SetBadgeNumber(old->BadgeNumber());
            copy->SetShouldAutoCancel(old->ShouldAutoCancel());
            copy->SetDeliveryTime(due);
            copy->SetSmallIcon(old->SmallIcon());
            copy->SetLargeIcon(old->LargeIcon());
            auto again = std::make_shared<PendingNotification>(copy);
            again->Reschedule = true;
            kept.push_back(again);
        }
    }
    PendingNotifications = std::move(kept);
    Platform->OnForeground();
    if (Has(OperatingMode::ClearOnForegrounding))
        Platform->CancelAllScheduledNotifications();
}

void NotificationService::OnApplicationFocus(bool hasFocus) {
    if (!Platform || !isInitialized)
        return;
    inForeground = hasFocus;
    if (hasFocus)
        OnForegrounding();
    else
        OnBackgrounding();
}

void NotificationService::OnBackgrounding() {
    Platform->OnBackground();
    if (!Has(OperatingMode::Queue))
        return;
    // Unscheduled entries due too soon are dropped here without LocalNotificationExpired. With a
    // minimum of 2 s at 12:00:00, one due 12:00:01 goes and one due 12:00:02 stays.
    const auto soonest = platform::Time::LocalNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                          std::chrono::duration<double>(MinimumNotificationTime));
    std::erase_if(PendingNotifications, [&](const std::shared_ptr<PendingNotification>& e) {
        auto due = e->Notification->DeliveryTime();
        return !e->Notification->Scheduled() && due && *due < soonest;
    });
    // One notification with its own badge number is enough to leave all numbers alone. Otherwise
    // the waiting ones are numbered by delivery time: due 11:00, 9:00 and 10:00, they get 3, 1 and
    // 2.
    const bool badged = std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                                    [](const auto& e) { return e->Notification->BadgeNumber().has_value(); });
    if (!badged) {
        std::stable_sort(PendingNotifications.begin(), PendingNotifications.end(), EarlierDelivery);
        int badge = 1;
        for (const auto& e : PendingNotifications)
            if (!e->Notification->Scheduled() && e->Notification->DeliveryTime())
                e->Notification->SetBadgeNumber(badge++);
    }
    for (auto it = PendingNotifications.rbegin(); it != PendingNotifications.rend(); ++it)
        if (!(*it)->Notification->Scheduled())
            Platform->ScheduleNotification((*it)->Notification);
    // The temporary numbers come off once the hand-over has used them. Left in place, they would
    // make badged true at the next backgrounding, and entries added since would get no number.
    if (!badged)
        for (const auto& e : PendingNotifications)
            if (e->Notification->DeliveryTime())
                e->Notification->SetBadgeNumber(std::nullopt);
}

std::shared_ptr<IGameNotification> NotificationService::CreateNotification() {
    return Platform ? Platform->CreateNotification() : nullptr;
}

bool NotificationService::InQueue(int id) const {
    return std::any_of(PendingNotifications.begin(), PendingNotifications.end(),
                       [id](const auto& e) { return e->Notification->Id() == id; });
}

// The mask clears the top bit, so the hash fits a non-negative int. Zero and ids in the queue are
// passed over by counting up; after 2147483647 it goes on at 1, since adding one would overflow.
// Only the pending list is checked, not the device.
int NotificationService::NewId() const {
    int id = static_cast<int>(Hash(TimeText(platform::Time::LocalNow())) & 0x7fffffffu);
    while (id == 0 || InQueue(id))
        id = id == 0x7fffffff ? 1 : id + 1;
    return id;
}

// Without Queue mode or a delivery time the notification goes to the device at once; otherwise it
// waits for OnBackgrounding. Either way it joins the list. An id set by the caller is kept, even
// if another entry has it. The returned entry is the one in the list, so its Reschedule flag can
// still be set.
std::shared_ptr<PendingNotification>
NotificationService::ScheduleNotification(std::shared_ptr<IGameNotification> notification) {
    if (!notification || !Platform)
        return nullptr;
    if (!Has(OperatingMode::Queue) || !notification->DeliveryTime()) {
        Platform->ScheduleNotification(notification);
    } else if (!notification->Id()) {
        notification->SetId(NewId());
    }
    auto entry = std::make_shared<PendingNotification>(notification);
    PendingNotifications.push_back(entry);
    return entry;
}

void NotificationService::Tick() {
    // Does its work at most once per frame, however often it is called.
    if (lastTickFrame_ == platform::Time::frameCount)
        return;
    lastTickFrame_ = platform::Time::frameCount;
    if (!isInitialized || PendingNotifications.empty() || !Has(OperatingMode::Queue))
        return;
    const auto now = platform::Time::LocalNow();
    for (std::size_t i = PendingNotifications.size(); i-- > 0;) {
        // A copy of the pointer keeps the entry alive past the erase; it leaves the list before
        // the event, so handlers no longer find it there.
        auto entry = PendingNotifications[i];
        auto due = entry->Notification->DeliveryTime();
        if (due && *due < now) {
            PendingNotifications.erase(PendingNotifications.begin() + static_cast<std::ptrdiff_t>(i));
            LocalNotificationExpired.Invoke(entry);
        }
    }
}

// Tick and this method both remove the entry, so it is announced either as delivered or as
// expired, by whichever comes first. In the background, or for an id not in the list, nothing
// happens.
void NotificationService::OnNotificationReceived(const std::shared_ptr<IGameNotification>& delivered) {
    if (!inForeground)
        return;
    auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                           [&](const auto& e) { return e->Notification->Id() == delivered->Id(); });
    if (it == PendingNotifications.end())
        return;
    auto entry = *it;
    PendingNotifications.erase(it);
    LocalNotificationDelivered.Invoke(entry);
}

// The notification may be waiting in the list, on the device or both, so both are dealt with. Of
// several entries with the same id only the first leaves the list.
void NotificationService::CancelNotification(int notificationId) {
    if (!Platform)
        return;
    Platform->CancelNotification(notificationId);
    auto it = std::find_if(PendingNotifications.begin(), PendingNotifications.end(),
                           [&](const auto& e) { return e->Notification->Id() == notificationId; });
    if (it != PendingNotifications.end())
        PendingNotifications.erase(it);
}

void NotificationService::CancelAllNotifications() {
    if (!Platform)
        return;
    Platform->CancelAllScheduledNotifications();
    PendingNotifications.clear();
}

void NotificationService::DismissNotification(int notificationId) {
    if (Platform)
        Platform->DismissNotification(notificationId);
}

void NotificationService::DismissAllNotifications() {
    if (Platform)
        Platform->DismissAllDisplayedNotifications();
}

std::shared_ptr<IGameNotification> NotificationService::GetLastNotification() {
    return Platform ? Platform->GetLastNotification() : nullptr;
}

// The result says that the request was sent, not how the user answered; Initialize does not use
// it.
platform::Task<bool> NotificationService::RequestAuthorization() {
    ZorvLog::Log(TAG, "Requesting notification permission.");
    // Android answers at once: the device's dialog may never be answered, and start-up must not wait for it.
    platform::Sdk::Notifications().RequestPermission().Forget();
    co_return true;
}
