/*
 * Keeps notifications in a scheduled and a displayed list and moves each from the first to the
 * second once its fire time is reached. TakeDue does that move for the constructor, for the frame
 * hook through DeliverDue, and for DisplayDueInBackground; of these, only DeliverDue raises
 * OnNotificationReceived. TakeDue itself does not write the file, so its callers save when it
 * moved something. The other methods that change the lists, the channels or the next id save too,
 * because Load in the next run has nothing but that file to restore from.
 */
#include "platform/sdk/SimulatedLocalNotifications.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/base/Journal.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/DataFile.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kSource = "sdk.notifications";

using Clock = std::chrono::system_clock;

// The cast drops fractions of a millisecond, so a fire time read back from the file can be
// slightly earlier than the one first scheduled.
std::int64_t Millis(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::time_point FromMillis(std::int64_t ms) {
    return Clock::time_point(std::chrono::milliseconds(ms));
}

nlohmann::json ToJson(const LocalNotifications::Channel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
            {"vibrationPattern", c.vibrationPattern}};
}

// A missing key takes the default given here, so a file lacking some fields still loads. A key
// that is present with the wrong type makes value() throw, which Load catches. The keys must match
// those written by ToJson.
LocalNotifications::Channel ChannelFrom(const nlohmann::json& j) {
    LocalNotifications::Channel c;
    c.id = j.value("id", "");
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.importance = static_cast<LocalNotifications::Importance>(j.value("importance", 3));
    c.canBypassDnd = j.value("canBypassDnd", false);
    c.canShowBadge = j.value("canShowBadge", true);
    c.enableLights = j.value("enableLights", false);
    c.enableVibration = j.value("enableVibration", true);
    c.lockScreenVisibility = static_cast<LocalNotifications::LockScreenVisibility>(j.value("lockScreenVisibility", 1));
    c.vibrationPattern = j.value("vibrationPattern", std::vector<std::int64_t>{});
    return c;
}

nlohmann::json ToJson(const LocalNotifications::Intent& i) {
    const auto& n = i.notification;
    return {{"id", i.id},
            {"channel", i.channel},
            {"title", n.title},
            {"text", n.text},
            {"intentData", n.intentData},
            {"group", n.group},
            {"shouldAutoCancel", n.shouldAutoCancel},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"number", n.number},
            {"fireTime", Millis(n.fireTime)}};
}

LocalNotifications::Intent IntentFrom(const nlohmann::json& j) {
    LocalNotifications::Intent i;
    i.id = j.value("id", 0);
    i.channel = j.value("channel", "");
    auto& n = i.notification;
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.intentData = j.value("intentData", "");
    n.group = j.value("group", "");
    n.shouldAutoCancel = j.value("shouldAutoCancel", false);
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.number = j.value("number", 0);
    // Without a stored fire time the result is the epoch, which lies in the past, so a scheduled
    // entry of this kind is due at the first TakeDue.
    n.fireTime = FromMillis(j.value("fireTime", std::int64_t{0}));
    return i;
}

nlohmann::json ToJson(const std::vector<LocalNotifications::Intent>& list) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& i : list)
        out.push_back(ToJson(i));
    return out;
}

bool ById(const LocalNotifications::Intent& i, int id) {
    return i.id == id;
}

} // namespace

// The order matters: Load fills the lists, TakeDue then appends what came due while the app was
// closed, and only after that is the end of the displayed list the right candidate for the opening
// intent. With 4 already displayed and 7 (10:00) and 5 (09:00) both overdue, the list becomes 4,
// 5, 7 and the intent is 7.
SimulatedLocalNotifications::SimulatedLocalNotifications() : mail_(kSource) {
    Load();
    if (!TakeDue().empty())
        Save();
    if (Sdk::Script().notifications.openedFromLast && !displayed_.empty())
        lastIntent_ = displayed_.back();
    // The hook holds a bare this, so it also carries a weak reference to alive_. Once this object
    // is destroyed the reference has expired and the hook returns without touching it.
    Engine::AddHook(FramePhase::FrameStart, [this, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired())
            DeliverDue();
    });
}

void SimulatedLocalNotifications::RegisterChannel(const Channel& channel) {
    Journal::Record(kSource, "RegisterChannel", ToJson(channel));
    // Registering a known id replaces the old channel instead of adding a second one; the new
    // entry goes to the end.
    std::erase_if(channels_, [&](const Channel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
    Save();
}

// Displayed ids count as taken as well, because Schedule would remove the displayed notification
// if its id were given out again.
bool SimulatedLocalNotifications::InUse(int id) const {
    auto has = [id](const Intent& i) { return ById(i, id); };
    return std::any_of(scheduled_.begin(), scheduled_.end(), has) ||
           std::any_of(displayed_.begin(), displayed_.end(), has);
}

int SimulatedLocalNotifications::SendNotification(const Notification& notification, const std::string& channel) {
    // Ids chosen by callers may lie ahead of the counter, so taken ones are skipped. With nextId_
    // at 1 and ids 1 and 2 in use, the loop stops at 3, which is returned, and nextId_ becomes 4.
    // The save in Schedule stores the advanced counter too.
    while (InUse(nextId_))
        ++nextId_;
    const int id = nextId_++;
    Journal::Record(kSource, "SendNotification", ToJson(Intent{notification, id, channel}));
    Schedule(notification, channel, id);
    return id;
}

void SimulatedLocalNotifications::SendNotificationWithExplicitId(const Notification& notification,
                                                                 const std::string& channel, int id) {
    Journal::Record(kSource, "SendNotificationWithExplicitId", ToJson(Intent{notification, id, channel}));
    Schedule(notification, channel, id);
}

// The id is taken out of both lists before it is added, so sending again with an explicit id
// replaces the earlier notification, whether it was still waiting or already displayed. A fire
// time in the past is accepted here and picked up by the next TakeDue.
void SimulatedLocalNotifications::Schedule(const Notification& notification, const std::string& channel, int id) {
    std::erase_if(scheduled_, [id](const Intent& i) { return ById(i, id); });
    std::erase_if(displayed_, [id](const Intent& i) { return ById(i, id); });
    scheduled_.push_back(Intent{notification, id, channel});
    Save();
}

// An unknown id removes nothing and is no error; the call is still journalled and the file still
// written.
void SimulatedLocalNotifications::CancelScheduledNotification(int id) {
    Journal::Record(kSource, "CancelScheduledNotification", {{"id", id}});
    std::erase_if(scheduled_, [id](const Intent& i) { return ById(i, id); });
    Save();
}

void SimulatedLocalNotifications::CancelDisplayedNotification(int id) {
    Journal::Record(kSource, "CancelDisplayedNotification", {{"id", id}});
    std::erase_if(displayed_, [id](const Intent& i) { return ById(i, id); });
    Save();
}

void SimulatedLocalNotifications::CancelAllScheduledNotifications() {
    Journal::Record(kSource, "CancelAllScheduledNotifications");
    scheduled_.clear();
    Save();
}

void SimulatedLocalNotifications::CancelAllDisplayedNotifications() {
    Journal::Record(kSource, "CancelAllDisplayedNotifications");
    displayed_.clear();
    Save();
}

// The intent is a copy chosen once in the constructor. Later deliveries and cancellations do not
// change it, and repeated calls give the same answer.
std::optional<LocalNotifications::Intent> SimulatedLocalNotifications::GetLastNotificationIntent() {
    Journal::Record(kSource, "GetLastNotificationIntent");
    return lastIntent_;
}

// The lambda keeps its own copy of the source, so the task can be completed after this method has
// returned. The permission is read when the reply is delivered, so a script changed in the
// meantime decides the answer.
Task<bool> SimulatedLocalNotifications::RequestPermission() {
    Journal::Record(kSource, "RequestPermission");
    CompletionSource<bool> source;
    mail_.Reply(Sdk::Script().notifications.permissionAnswer, "RequestPermission", [source]() mutable {
        const bool granted = Sdk::Script().notifications.permission;
        Journal::Record(kSource, "OnPermission", {{"granted", granted}});
        source.TrySetResult(granted);
    });
    return source.GetTask();
}

void SimulatedLocalNotifications::DisplayDueInBackground() {
    const auto due = TakeDue();
    if (due.empty())
        return;
    Save();
    for (const auto& intent : due)
        Journal::Record(kSource, "Displayed", {{"id", intent.id}, {"channel", intent.channel}});
}

// Callers must save when the result is not empty, as the move happens in memory only. A fire time
// equal to now is already due. With now at 200 and fire times 300, 100 and 150, the result is 100,
// 150, and 300 stays scheduled.
std::vector<LocalNotifications::Intent> SimulatedLocalNotifications::TakeDue() {
    const auto now = Time::UtcNow();
    std::vector<Intent> due;
    std::erase_if(scheduled_, [&](const Intent& i) {
        if (i.notification.fireTime > now)
            return false;
        // Copied before true is returned, since the element is then erased from the scheduled
        // list.
        due.push_back(i);
        return true;
    });
    // A stable sort keeps notifications with the same fire time in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const Intent& a, const Intent& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    displayed_.insert(displayed_.end(), due.begin(), due.end());
    return due;
}

void SimulatedLocalNotifications::DeliverDue() {
    const auto due = TakeDue();
    if (due.empty())
        return;
    // Saved before any handler runs, so the file already shows these as displayed. Handlers may
    // schedule or cancel, which changes the member lists; the loop walks its own copy. A
    // notification cancelled by an earlier handler of this batch is therefore still announced, and
    // one scheduled as already due waits for a later call.
    Save();
    for (const auto& intent : due) {
        Journal::Record(kSource, "OnNotificationReceived", {{"id", intent.id}, {"channel", intent.channel}});
        Guarded("sdk.notifications OnNotificationReceived", [&] { OnNotificationReceived.Invoke(intent); });
    }
}

// A file that is absent or is not a JSON object leaves the initial state: empty lists and ids from
// 1.
void SimulatedLocalNotifications::Load() {
    auto document = DataFile::Read(kFileName);
    if (!document || !document->is_object())
        return;
    try {
        const auto& d = *document;
        nextId_ = d.value("nextId", 1);
        for (const auto& c : d.value("channels", nlohmann::json::array()))
            channels_.push_back(ChannelFrom(c));
        for (const auto& i : d.value("scheduled", nlohmann::json::array()))
            scheduled_.push_back(IntentFrom(i));
        for (const auto& i : d.value("displayed", nlohmann::json::array()))
            displayed_.push_back(IntentFrom(i));
    } catch (const nlohmann::json::exception& e) {
        Log::Warning(std::string("Simulated notifications start afresh: ") + e.what());
        // Entries read before the failing one are already in the lists, so everything is reset
        // together; otherwise a partly restored state would be kept and written by the next Save.
        channels_.clear();
        scheduled_.clear();
        displayed_.clear();
        nextId_ = 1;
    }
}

// Writes the whole state each time under the keys Load reads. The last intent is left out, as it
// is worked out anew at each start.
void SimulatedLocalNotifications::Save() const {
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& c : channels_)
        channels.push_back(ToJson(c));
    DataFile::Write(kFileName, {{"nextId", nextId_},
                                {"channels", channels},
                                {"scheduled", ToJson(scheduled_)},
                                {"displayed", ToJson(displayed_)}});
}

} // namespace platform
