/*
 * Runs NotificationService against a simulated device and a clock that stands still until a test
 * moves it. A scheduled notification first waits in the service's own list. Losing focus hands the
 * list to the device, and regaining it cancels what the device holds and keeps only entries marked
 * for rescheduling that are still ahead. While the game is in front, running a frame lets the
 * service raise its delivered and expired events. Tests call Start() first, after any session
 * count, script or leftover the start is meant to see.
 */
#include <chrono>

#include "framework/common/ZorvFrameworkData.h"
#include "framework/core/ZorvFramework.h"
#include "framework/core/ZorvFrameworkHandler.h"
#include "framework/notifications/NotificationService.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SimulatedLocalNotifications.h"
#include "tests/support/TestWorld.h"

using namespace std::chrono;
using platform::Journal;

namespace {

// A handler whose Start does nothing, so it can be added to a game object without the framework's
// own startup. The test then plugs in the one service it needs.
class NoStartHandler : public ZorvFrameworkHandler {
public:
    void Start() override {}
};

class NotificationServiceTest : public testing_support::WorldTest {
protected:
    NotificationServiceTest() {
        // The lambda reads the field at each call, so changing now in a test moves the time for
        // the service and the device alike.
        platform::Time::SetClock([this] { return now; });
        // Local time is three hours ahead of UTC, 13:00 against 10:00, so any mix-up of the two
        // shows as a three-hour error.
        platform::Time::SetUtcOffset(hours(3));
    }
    // Can be called more than once in a test; each call makes a new service, as a new app start
    // would. The settings are assigned directly since no container is involved, and the two frames
    // let Initialize finish.
    void Start() {
        service = std::make_shared<NotificationService>();
        service->_zorvFrameworkSettings = settings;
        auto init = service->Initialize();
        world->RunFrames(2);
        ASSERT_TRUE(service->isInitialized);
    }
    platform::SimulatedLocalNotifications& Device() {
        // The cast is to a reference, so a different implementation would throw std::bad_cast here
        // instead of giving a null pointer.
        return dynamic_cast<platform::SimulatedLocalNotifications&>(platform::Sdk::Notifications());
    }
    std::shared_ptr<PendingNotification> Queue(minutes in, const std::string& title = "t") {
        auto n = service->CreateNotification();
        n->SetTitle(title);
        // Delivery times are given in local time, while the device's records are compared with
        // UTC.
        n->SetDeliveryTime(platform::Time::LocalNow() + in);
        return service->ScheduleNotification(n);
    }

    system_clock::time_point now = sys_days{2026y / 12 / 26} + 10h;
    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    std::shared_ptr<NotificationService> service;
};

TEST_F(NotificationServiceTest, EveryStartRegistersTheChannelAndCancelsLeftovers) {
    // Stands for a notification an earlier run left on the device, so it is sent before the
    // service exists.
    platform::LocalNotifications::Notification leftover;
    leftover.fireTime = now + hours(1);
    platform::Sdk::Notifications().SendNotification(leftover, "defaultId");
    Start();
    auto calls = Journal::From("sdk.notifications");
    auto channel = std::find_if(calls.begin(), calls.end(), [](auto& e) { return e.name == "RegisterChannel"; });
    // Stops the test before an end iterator would be dereferenced below.
    ASSERT_NE(channel, calls.end());
    EXPECT_EQ(channel->data, nlohmann::json::parse(R"({"id":"defaultId","name":"Default Game Channel",
        "description":"Generic notifications","importance":4,"canBypassDnd":false,"canShowBadge":true,
        "enableLights":false,"enableVibration":true,"lockScreenVisibility":1,"vibrationPattern":[]})"));
    EXPECT_EQ(Journal::Count("sdk.notifications", "CancelAllScheduledNotifications"), 1);
    EXPECT_TRUE(Device().Scheduled().empty());
    EXPECT_FALSE(service->CreateNotification()->BadgeNumber().has_value());
}

TEST_F(NotificationServiceTest, PermissionIsAskedFromTheConfiguredSession) {
    // The journal is not cleared between the starts, so the counts add up: none in session 1, one
    // in session 2, and still one after the manual start, which must not ask.
    ZorvFrameworkData::SetSessionCount(1);
    Start();
    EXPECT_EQ(Journal::Count("sdk.notifications", "RequestPermission"), 0);
    ZorvFrameworkData::SetSessionCount(2);
    Start();
    EXPECT_EQ(Journal::Count("sdk.notifications", "RequestPermission"), 1);
    settings->authorizationType = ZorvFrameworkSettings::AuthorizationTypeEnum::Manual;
    Start();
    EXPECT_EQ(Journal::Count("sdk.notifications", "RequestPermission"), 1);
}

TEST_F(NotificationServiceTest, AnUnansweredPermissionDialogStillLetsTheServiceWork) {
    // The dialog gets no answer at all, so waiting for one would keep the service from being ready
    // within the two frames Start() allows.
    platform::Sdk::Script().notifications.permissionAnswer = platform::Answer::Never();
    platform::Sdk::Script().notifications.permission = false;
    ZorvFrameworkData::SetSessionCount(2);
    Start();
    EXPECT_EQ(Journal::Count("sdk.notifications", "RequestPermission"), 1);
    // Must complete at once, without running a frame, and answers true even though the scripted
    // permission is off.
    auto request = service->RequestAuthorization();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.Result());
    Queue(10min);
    service->OnApplicationFocus(false);
    EXPECT_EQ(Device().Scheduled().size(), 1u);
}

TEST_F(NotificationServiceTest, BackgroundSchedulesWithBadgesByDueTimeAndForegroundCancels) {
    Start();
    // Queued out of order on purpose. Badges follow the due time, so 5, 10 and 20 minutes get 1, 2
    // and 3, whatever the order of the calls.
    auto ten = Queue(minutes(10)), five = Queue(minutes(5)), twenty = Queue(minutes(20));
    auto soon = service->CreateNotification();
    soon->SetDeliveryTime(platform::Time::LocalNow() + seconds(1));
    service->ScheduleNotification(soon);
    service->OnApplicationFocus(false);

    const auto& scheduled = Device().Scheduled();
    ASSERT_EQ(scheduled.size(), 3u); // the one due in 1 s was dropped
    auto badgeOf = [&](const std::shared_ptr<PendingNotification>& p) {
        for (auto& i : scheduled)
            if (i.id == *p->Notification->Id())
                return i.notification.number;
        // No badge expected below has this value, so an entry missing from the device fails the
        // comparison clearly.
        return -99;
    };
    EXPECT_EQ(badgeOf(ten), 2);
    EXPECT_EQ(badgeOf(five), 1);
    EXPECT_EQ(badgeOf(twenty), 3);
    // The number is given to what the device receives; the queued notification itself stays
    // without a badge.
    EXPECT_FALSE(ten->Notification->BadgeNumber().has_value());
    // The device keeps UTC: local delivery times less the offset.
    for (auto& i : scheduled) {
        if (i.id == *five->Notification->Id()) {
            // The local delivery time is 13:05, and less the three hours the device must hold
            // 10:05 UTC.
            EXPECT_EQ(i.notification.fireTime, now + minutes(5));
        }
    }
    EXPECT_EQ(Journal::Count("sdk.notifications", "SendNotificationWithExplicitId"), 3);

    // None of these entries is marked for rescheduling, so returning empties the service's list as
    // well as the device.
    service->OnApplicationFocus(true);
    EXPECT_TRUE(Device().Scheduled().empty());
    EXPECT_TRUE(service->PendingNotifications.empty());
}

TEST_F(NotificationServiceTest, RescheduledEntriesStillAheadSurviveACycle) {
    Start();
    // Three entries, one reason each: the first is marked and due in 10 minutes, the second is
    // marked but overdue after the 2 minutes that pass, and the third is still ahead but not
    // marked. Only the first may stay.
    auto kept = Queue(minutes(10));
    kept->Reschedule = true;
    auto past = Queue(minutes(1));
    past->Reschedule = true;
    Queue(minutes(10));
    service->OnApplicationFocus(false);
    now += minutes(2);
    service->OnApplicationFocus(true);
    ASSERT_EQ(service->PendingNotifications.size(), 1u);
    EXPECT_EQ(service->PendingNotifications[0]->Notification->Id(), kept->Notification->Id());
    // The surviving entry goes to the device again under its old id, so an id the game has kept
    // remains valid.
    service->OnApplicationFocus(false);
    ASSERT_EQ(Device().Scheduled().size(), 1u);
    EXPECT_EQ(Device().Scheduled()[0].id, *kept->Notification->Id());
}

TEST_F(NotificationServiceTest, IdsAreUniqueAndPositiveWithinOneMicrosecond) {
    Start();
    std::set<int> ids;
    // The clock does not move during the loop, so ids taken from the time alone would all be
    // equal. The set drops duplicates, and a size of 20 proves there were none.
    for (int i = 0; i < 20; ++i) {
        auto id = Queue(minutes(10 + i))->Notification->Id();
        ASSERT_TRUE(id.has_value());
        EXPECT_GT(*id, 0);
        ids.insert(*id);
    }
    EXPECT_EQ(ids.size(), 20u);
}

TEST_F(NotificationServiceTest, DeliveredInTheForegroundLeavesTheQueueAndTickRaisesExpired) {
    Start();
    std::vector<std::string> seen;
    service->LocalNotificationDelivered.Add(
        [&](const auto& p) { seen.push_back("delivered " + p->Notification->Title()); });
    service->LocalNotificationExpired.Add(
        [&](const auto& p) { seen.push_back("expired " + p->Notification->Title()); });
    auto delivered = Queue(minutes(1), "a");
    Queue(minutes(2), "b");
    // Puts a record on the device under the id of the queued entry a, due after 30 s. The service
    // has to match the delivery to its entry by that id.
    platform::LocalNotifications::Notification record;
    record.fireTime = now + seconds(30);
    platform::Sdk::Notifications().SendNotificationWithExplicitId(record, "defaultId", *delivered->Notification->Id());
    now += seconds(31);
    world->RunFrames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"delivered a"});
    // The time is now 2 min 31 s after the start, past the due times of both a (1 min) and b (2
    // min). Only b may expire, because a left the list when it was delivered.
    now += minutes(2);
    world->RunFrames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"delivered a", "expired b"}));
    EXPECT_TRUE(service->PendingNotifications.empty());
}

TEST_F(NotificationServiceTest, TheFacadeSendsAndAnswersTheId) {
    Start();
    // The facade gets to the service through this component, so it has to be in place before
    // SendNotification is called.
    auto* handler = platform::GameObject::Create("ZorvFramework")->AddComponent<NoStartHandler>();
    handler->NotificationService = service;
    auto id = ZorvFramework::SendNotification("Come back", "Your salon waits", platform::Time::LocalNow() + hours(1),
                                              "", std::nullopt, true);
    ASSERT_TRUE(id.has_value());
    ASSERT_EQ(service->PendingNotifications.size(), 1u);
    // The id handed back must be that of the queued entry. The last argument of the call sets its
    // Reschedule flag, and the group is the default channel.
    EXPECT_EQ(service->PendingNotifications[0]->Notification->Id(), id);
    EXPECT_TRUE(service->PendingNotifications[0]->Reschedule);
    EXPECT_EQ(service->PendingNotifications[0]->Notification->Group(), "defaultId");
}

} // namespace
