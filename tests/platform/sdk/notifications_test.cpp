/*
 * Checks that simulated local notifications come due, can be cancelled and survive a restart. Time
 * comes from the fixture's `now`, which the tests move by hand; the next frame compares it with
 * the fire times, moves due notifications from the scheduled to the displayed list and raises the
 * received event. What came due while the app was closed goes to the displayed list without that
 * event. Both lists are read through the simulated class, everything else through the general
 * interface.
 */
#include <gtest/gtest.h>

#include "platform/base/Journal.h"
#include "platform/base/Time.h"
#include "platform/data/Json.h"
#include "platform/sdk/Sdk.h"
#include "tests/platform/sdk/SdkTesting.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Notification = LocalNotifications::Notification;

// Notifications against a clock the test moves, in a data folder of their own.
class NotificationsTest : public testing_support::WorldTest {
protected:
    void SetUp() override { UseClock(); }

    void UseClock() {
        // The lambda reads `now` at every query, so changing the field is enough to move time. It
        // has to be installed again for each new world.
        Time::SetClock([this] { return now; });
    }

    // The app closes and starts again on the same data folder, `closedFor` later.
    void Restart(std::chrono::seconds closedFor) {
        // Time moves after the old engine is gone, so that engine cannot deliver what comes due in
        // between. The folder and clock must be set before the new service is first used.
        world.reset();
        now += closedFor;
        world = std::make_unique<testing_support::TestWorld>();
        folder.Use();
        UseClock();
    }

    Notification At(std::chrono::seconds fromNow, const std::string& title) {
        Notification n;
        n.title = title;
        // Fixed at the moment of the call: moving `now` later brings the notification closer
        // instead of shifting it along.
        n.fireTime = now + fromNow;
        return n;
    }

    std::vector<std::string> Titles(const std::vector<LocalNotifications::Intent>& list) {
        std::vector<std::string> titles;
        for (const auto& i : list)
            titles.push_back(i.notification.title);
        return titles;
    }

    SimulatedLocalNotifications& Simulated() {
        // Looked up anew on each call, so it stays valid after Restart(). The cast to a reference
        // throws if the service is of another class.
        return dynamic_cast<SimulatedLocalNotifications&>(Sdk::Notifications());
    }

    testing::TempDataFolder folder;
    // A fixed start keeps the tests independent of the real date.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point(1'800'000'000s);
};

TEST_F(NotificationsTest, DeliveredByTheClockInFireTimeOrder) {
    auto& notifications = Sdk::Notifications();
    std::vector<std::string> received;
    notifications.OnNotificationReceived.Add(
        [&](const LocalNotifications::Intent& i) { received.push_back(i.notification.title); });
    const int late = notifications.SendNotification(At(120s, "late"), "defaultId");
    const int early = notifications.SendNotification(At(60s, "early"), "defaultId");
    notifications.SendNotificationWithExplicitId(At(30s, "explicit"), "defaultId", 77);
    EXPECT_NE(late, early);
    // Frames run for a second, but `now` stands still, so nothing comes due.
    world->RunFor(1);
    EXPECT_TRUE(received.empty());

    // Passes all three fire times at once. They were sent as 120, 60 and 30 s and must arrive as
    // 30, 60 and 120 s.
    now += 200s;
    EXPECT_TRUE(received.empty()) << "delivered by the frame, not by the clock itself";
    world->RunFrames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"explicit", "early", "late"}));
    EXPECT_TRUE(Simulated().Scheduled().empty());
    EXPECT_EQ(Simulated().Displayed().size(), 3u);
    world->RunFrames(5);
    EXPECT_EQ(received.size(), 3u) << "each one once";
}

TEST_F(NotificationsTest, CancelsAndReplacesByIdOrAll) {
    auto& notifications = Sdk::Notifications();
    const int a = notifications.SendNotification(At(10s, "a"), "c");
    notifications.SendNotification(At(20s, "b"), "c");
    notifications.SendNotificationWithExplicitId(At(30s, "c"), "c", 5);
    // The same id again replaces the waiting notification, so "c" disappears and "c2" takes its
    // place.
    notifications.SendNotificationWithExplicitId(At(40s, "c2"), "c", 5);
    EXPECT_EQ(Titles(Simulated().Scheduled()), (std::vector<std::string>{"a", "b", "c2"}));
    notifications.CancelScheduledNotification(a);
    EXPECT_EQ(Titles(Simulated().Scheduled()), (std::vector<std::string>{"b", "c2"}));

    // At 25 s "b" is due (20 s) while "c2" (40 s) still waits and keeps id 5 in use, which the
    // check on new ids below relies on.
    now += 25s;
    world->RunFrames(1);
    EXPECT_EQ(Titles(Simulated().Displayed()), std::vector<std::string>{"b"});
    EXPECT_NE(notifications.SendNotification(At(1s, "d"), "c"), 5) << "new ids skip ones in use";
    notifications.CancelAllScheduledNotifications();
    EXPECT_TRUE(Simulated().Scheduled().empty());
    notifications.CancelDisplayedNotification(Simulated().Displayed().front().id);
    EXPECT_TRUE(Simulated().Displayed().empty());
    EXPECT_EQ(Journal::Count("sdk.notifications", "CancelScheduledNotification"), 1);
}

TEST_F(NotificationsTest, SurviveARestartAndComeDueWhileClosed) {
    auto& notifications = Sdk::Notifications();
    LocalNotifications::Channel channel;
    channel.id = "defaultId";
    channel.name = "Default Game Channel";
    channel.importance = LocalNotifications::Importance::High;
    channel.vibrationPattern = {0, 250};
    notifications.RegisterChannel(channel);
    notifications.SendNotification(At(3600s, "while closed"), "defaultId");
    notifications.SendNotification(At(3 * 3600s, "after the restart"), "defaultId");

    // Two hours later the one due after 1 h has passed, while the one due after 3 h still waits.
    Restart(2h);
    std::vector<std::string> received;
    Sdk::Notifications().OnNotificationReceived.Add(
        [&](const LocalNotifications::Intent& i) { received.push_back(i.notification.title); });
    // Checked before any frame has run: the new service sorts out the overdue ones when it loads.
    EXPECT_EQ(Titles(Simulated().Displayed()), std::vector<std::string>{"while closed"});
    EXPECT_EQ(Titles(Simulated().Scheduled()), std::vector<std::string>{"after the restart"});
    EXPECT_FALSE(Sdk::Notifications().GetLastNotificationIntent()) << "the app was not opened by a tap";
    world->RunFrames(1);
    EXPECT_TRUE(received.empty()) << "what came due while closed is not received";

    // Four hours after sending, so the second one falls due with the app open and is received
    // normally.
    now += 2h;
    world->RunFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"after the restart"});

    Restart(1s);
    // Set after the restart, on the new world's script. The intent is then the most recently
    // delivered notification, with its channel, although it was delivered before this start.
    Sdk::Script().notifications.openedFromLast = true;
    auto intent = Sdk::Notifications().GetLastNotificationIntent();
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->notification.title, "after the restart");
    EXPECT_EQ(intent->channel, "defaultId");
    const auto file = ReadJsonFile(folder.path() / "sdk" / SimulatedLocalNotifications::kFileName);
    // Reads the saved file directly to pin its format: High is stored as the number 4.
    EXPECT_EQ(file["channels"][0]["importance"], 4);
    EXPECT_EQ(file["channels"][0]["vibrationPattern"], nlohmann::json({0, 250}));
}

} // namespace
} // namespace platform
