/*
 * Runs the ZorvAnalytics router against a simulated SDK and checks what the back-ends received.
 * The fixture builds the router from a container, StartBackends brings the platform and the event
 * back-ends up, and a test then makes router calls and reads the results back from the Journal,
 * filtered by source and call name. Events tracked before StartBackends take the early path, where
 * some back-ends queue them and the platform drops them, so the place of that call in a test
 * matters. Time moves with the frames the world runs, except where a test installs a fixed clock.
 * Settings are shared by pointer, so a test can still change them after the router has been
 * resolved.
 */
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/DayIndexTracker.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/analytics/backends/CappedQueue.h"
#include "framework/analytics/backends/CrashReporterWrapper.h"
#include "framework/analytics/backends/PlatformAnalyticsWrapper.h"
#include "framework/analytics/backends/PlatformAppWrapper.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/TestWorld.h"

using namespace platform;
using nlohmann::json;

namespace {

class AnalyticsTest : public testing_support::WorldTest {
protected:
    // The settings are bound before the installer runs and before the router is resolved, because
    // resolving needs them. Level 3 gets one token per platform, and the tests below expect the
    // Android one.
    AnalyticsTest() {
        settings->AttributionKeys.ReachLevelEvents = {{3, ZorvPlatformSpecificString("ios-r3", "android-r3")}};
        container.BindInstance(settings);
        AnalyticsInstaller().InstallBindings(container);
        analytics = container.Resolve<ZorvAnalytics>();
    }

    // The app platform started and the event back-ends initialised with this consent.
    void StartBackends(bool consent = true) {
        // The task is started without being awaited, so it can only finish during the frames run
        // below. Without those frames a test would look at back-ends that are still starting.
        PlatformAppWrapper::Init().Forget();
        analytics->Init(consent, true);
        world->RunFrames(3);
    }

    // Turns seconds into frames at 60 a second. Adding 0.5 makes the cast round to the nearest
    // frame instead of cutting off: Advance(1) is 60.5 cut to 60 frames. One frame is about 0.017
    // s, which is why the duration checks allow 0.02.
    void Advance(double seconds) { world->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // Keeps the journal's order, so index 0 is the oldest matching call and back() is the newest.
    // The result holds copies and stays valid after Journal::Clear().
    static std::vector<json> Calls(const std::string& source, const std::string& name) {
        std::vector<json> out;
        for (auto& e : Journal::From(source))
            if (e.name == name)
                out.push_back(e.data);
        return out;
    }
    // Every event of this name a back-end received: its data.
    static std::vector<json> Events(const std::string& source, const std::string& event) {
        std::vector<json> out;
        // The back-ends record an event under different call names, so the source decides which
        // one to look for. A source other than the two named here falls through to LogEvent.
        const char* call = source == "sdk.social"      ? "LogAppEvent"
                           : source == "sdk.gameStats" ? "AddDesignEvent"
                                                       : "LogEvent";
        for (auto& d : Calls(source, call))
            if (d["name"] == event)
                out.push_back(d);
        return out;
    }
    // The platform back-end records parameters as a list of name and value pairs, not as an
    // object, so the name has to be searched for. A missing one gives a marker text, which makes a
    // failed comparison readable.
    static std::string TextParameter(const json& logEvent, const std::string& name) {
        for (auto& p : logEvent["parameters"])
            if (p["name"] == name)
                return p["value"];
        return "<absent>";
    }
    // Not a plain getter: it reports a level end, which uses up one matching timer, and then reads
    // the duration from the newest event. Calling it twice with the same arguments therefore gives
    // different answers.
    double EndDuration(int index, const std::string& id) {
        analytics->OnGamePlayed(index, id, EndType::Success, {});
        return Events("sdk.social", "custom_level_end").back()["parameters"]["duration"].get<double>();
    }

    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    DiContainer container;
    std::shared_ptr<ZorvAnalytics> analytics;
};

// Timers are matched by index and id together, newest first. Level a starts at 0 s and again at 1
// s, level b starts at 1 s, and the ends come at 2 s.
TEST_F(AnalyticsTest, EndClosesTheNewestMatchingTimerAndAnUnmatchedEndLastsZero) {
    StartBackends();
    analytics->OnGameStarted(1, "a", StartType::First, {});
    Advance(1);
    analytics->OnGameStarted(1, "a", StartType::Retry, {});
    analytics->OnGameStarted(2, "b", StartType::First, {});
    Advance(1);
    // The first end takes the retry begun at 1 s and gives 1.0, the second takes the start at 0 s
    // and gives 2.0, and the third finds no timer left and gives exactly 0. Level b keeps its own
    // timer through all of this.
    EXPECT_NEAR(EndDuration(1, "a"), 1.0, 0.02);
    EXPECT_NEAR(EndDuration(1, "a"), 2.0, 0.02);
    EXPECT_EQ(EndDuration(1, "a"), 0.0);
    EXPECT_NEAR(EndDuration(2, "b"), 1.0, 0.02);
}

TEST_F(AnalyticsTest, PausedTimersDoNotAdvance) {
    StartBackends();
    analytics->OnGameStarted(1, "a", StartType::First, {});
    Advance(1);
    // Of the 4 s that pass, the 2 s between pause and resume must not count, which leaves 1 + 1 =
    // 2.
    analytics->OnApplicationPaused(true);
    Advance(2);
    analytics->OnApplicationPaused(false);
    Advance(1);
    EXPECT_NEAR(EndDuration(1, "a"), 2.0, 0.02);
}

TEST_F(AnalyticsTest, LevelStartReachesEveryBackEndInOrderWithoutTouchingTheCallersMap) {
    StartBackends();
    // Gets the current reachability reported before the journal is emptied, so that the exact
    // lists checked below hold only what the level start itself sends.
    analytics->CheckInternetStatusUserProperty();
    Journal::Clear();
    // The index here clashes on purpose with the one the router adds. The back-ends must see 3,
    // the caller's map must still say 99 with two entries, and the unrelated mode must pass
    // through.
    const ParameterMap caller{{"index", 99}, {"mode", std::string("hard")}};
    analytics->OnGameStarted(3, "lvl", StartType::Continue, caller);

    EXPECT_EQ(std::any_cast<int>(caller.at("index")), 99);
    EXPECT_EQ(caller.size(), 2u);
    const json expected = {{"index", 3}, {"id", "lvl"}, {"status", "Continue"}, {"mode", "hard"}};
    ASSERT_EQ(Events("sdk.social", "custom_level_start").size(), 1u);
    EXPECT_EQ(Events("sdk.social", "custom_level_start")[0]["parameters"], expected);
    EXPECT_EQ(Events("sdk.gameStats", "custom_level_start")[0]["fields"], expected);
    // Game stats gets a second, separate report for progression. Its name joins id and index as
    // lvl_3, and the start type Continue becomes the status Start, while the original type stays
    // in the fields.
    auto progression = Calls("sdk.gameStats", "AddProgressionEvent");
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(progression[0]["status"], "Start");
    EXPECT_EQ(progression[0]["progression"], "lvl_3");
    EXPECT_EQ(progression[0]["fields"], expected);
    auto platformEvent = Events("sdk.analytics", "custom_level_start");
    ASSERT_EQ(platformEvent.size(), 1u);
    // The platform receives its values as text, so the integer 3 is compared as "3".
    EXPECT_EQ(TextParameter(platformEvent[0], "index"), "3");
    EXPECT_EQ(TextParameter(platformEvent[0], "status"), "Continue");

    // Milestone every start (no once-only memory), crash keys, and the fan-out order social, game stats, platform.
    EXPECT_EQ(Events("sdk.social", "reach_level_3").size(), 1u);
    EXPECT_EQ(Calls("sdk.attribution", "TrackEvent"), (std::vector<json>{{{"token", "android-r3"}}}));
    // The whole list is compared, so an extra crash key or a changed order fails as well.
    EXPECT_EQ(Calls("sdk.crashReporter", "SetCustomKey"),
              (std::vector<json>{{{"key", "levelId"}, {"value", "lvl"}}, {{"key", "levelNumber"}, {"value", "3"}}}));
    std::vector<std::string> order;
    // Walks the entries of all sources together, since only the common journal shows the order
    // between back-ends. The empty default covers entries whose data has no name.
    for (auto& e : Journal::Entries())
        if (e.data.value("name", "") == "custom_level_start")
            order.push_back(e.source);
    EXPECT_EQ(order, (std::vector<std::string>{"sdk.social", "sdk.gameStats", "sdk.analytics"}));
    analytics->OnGameStarted(3, "lvl", StartType::Retry, {});
    EXPECT_EQ(Events("sdk.social", "reach_level_3").size(), 2u);
}

TEST_F(AnalyticsTest, ReportsCarryTheirExactNamesAndParameters) {
    StartBackends();
    Journal::Clear();
    // No start came before this end, and it is still reported. Quit counts as a failed
    // progression.
    analytics->OnGamePlayed(4, "x", EndType::Quit, {});
    EXPECT_EQ(Calls("sdk.gameStats", "AddProgressionEvent")[0]["status"], "Fail");

    analytics->TrackLogProgress("platform_app_init", 2);
    EXPECT_EQ(Events("sdk.social", "log_progress")[0]["parameters"],
              (json{{"progressName", "platform_app_init"}, {"status", 2}}));
    // Game stats carries the status as the number of the event itself, while the other two carry
    // it as a parameter.
    EXPECT_EQ(Events("sdk.gameStats", "log_progress")[0]["value"], 2.0);
    EXPECT_EQ(TextParameter(Events("sdk.analytics", "log_progress")[0], "status"), "2");

    // The router's keys win over extras of the same name; the extras still travel.
    analytics->OnSummitImpressionTracked(0.5, "Net", "unit", "REWARDED", "MULTIPLIER",
                                         {{"revenue", 99.0}, {"vip", std::string("yes")}});
    EXPECT_EQ(Events("sdk.social", "custom_ad_impression")[0]["parameters"], (json{{"ad_type", "REWARDED"},
                                                                                   {"revenue", 0.5},
                                                                                   {"networkName", "Net"},
                                                                                   {"placement", "MULTIPLIER"},
                                                                                   {"vip", "yes"}}));
    // The source and the currency are not arguments of the call above; the router adds them.
    EXPECT_EQ(Calls("sdk.attribution", "TrackAdRevenue")[0], (json{{"source", "summit_sdk"},
                                                                   {"amount", 0.5},
                                                                   {"currency", "USD"},
                                                                   {"network", "Net"},
                                                                   {"unit", "unit"},
                                                                   {"placement", "MULTIPLIER"}}));

    analytics->OnRewardedShown("SKIP", {});
    EXPECT_EQ(Events("sdk.social", "rewarded_trigger")[0]["parameters"], (json{{"placement", "SKIP"}}));
    // Setting the details is what sends the start event of the test, so no separate start call is
    // needed.
    analytics->SetABDetails("k", "v");
    analytics->ABTestFinish("k", "w");
    EXPECT_EQ(Events("sdk.social", "ABTestStart")[0]["parameters"], (json{{"key", "k"}, {"value", "v"}}));
    EXPECT_EQ(Events("sdk.social", "ABTestFinish")[0]["parameters"], (json{{"key", "k"}, {"value", "w"}}));

    analytics->SetCurrentScene("Loading");
    // A scene change goes to the platform as a screen view and must not reach the social back-end.
    EXPECT_EQ(TextParameter(Events("sdk.analytics", "screen_view")[0], "screen_name"), "Loading");
    EXPECT_TRUE(Events("sdk.social", "screen_view").empty());

    // One call has two effects: the platform gets a user property, and the crash reporter gets a
    // key with the same name and value.
    analytics->SetUserProperty("HasABTest", "");
    EXPECT_EQ(Calls("sdk.analytics", "SetUserProperty").back(), (json{{"name", "HasABTest"}, {"value", ""}}));
    EXPECT_EQ(Calls("sdk.crashReporter", "SetCustomKey").back(), (json{{"key", "HasABTest"}, {"value", ""}}));

    // internet_status goes out only when the reachability changes.
    auto statuses = [] {
        // Each comparison adds 0 or 1, so this counts the internet_status reports so far.
        int n = 0;
        for (auto& d : Calls("sdk.analytics", "SetUserProperty"))
            n += d["name"] == "internet_status";
        return n;
    };
    // Taken before event a, so the expected single increase also proves that a and c send no
    // status. Only b follows a change of reachability.
    int before = statuses();
    analytics->TrackEvent("a");
    Application::internetReachability = NetworkReachability::NotReachable;
    analytics->TrackEvent("b");
    analytics->TrackEvent("c");
    EXPECT_EQ(statuses(), before + 1);
    EXPECT_EQ(Calls("sdk.analytics", "SetUserProperty").back(),
              (json{{"name", "internet_status"}, {"value", "NotReachable"}}));
}

TEST_F(AnalyticsTest, QueuedEventsFlushInOrderOnceTheBackEndsStartAndThePlatformDropsEarlyOnes) {
    // Both events come before any back-end is up. Social and game stats must hold them, in order,
    // until the start.
    analytics->TrackEvent("e1");
    analytics->TrackEvent("e2", {{"k", 1}});
    EXPECT_TRUE(Events("sdk.social", "e1").empty());
    StartBackends();
    std::vector<std::string> social, stats;
    for (auto& d : Calls("sdk.social", "LogAppEvent"))
        social.push_back(d["name"]);
    for (auto& d : Calls("sdk.gameStats", "AddDesignEvent"))
        stats.push_back(d["name"]);
    // Only the first two entries are compared, so whatever the start itself reports after the
    // queued events does not matter here.
    EXPECT_EQ(std::vector<std::string>(social.begin(), social.begin() + 2), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(std::vector<std::string>(stats.begin(), stats.begin() + 2), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_TRUE(Events("sdk.analytics", "e1").empty());
}

TEST_F(AnalyticsTest, ConsentOffClearsTheQueuesAndDropsLaterEvents) {
    analytics->TrackEvent("queued");
    // Starting without consent must empty the queues rather than send them, and the back-ends must
    // go on refusing what comes later. The event tracked before the start covers the first rule
    // and the one after it the second.
    StartBackends(false);
    analytics->TrackEvent("later");
    for (auto* name : {"queued", "later"}) {
        EXPECT_TRUE(Events("sdk.social", name).empty()) << name;
        EXPECT_TRUE(Events("sdk.gameStats", name).empty()) << name;
    }
}

TEST_F(AnalyticsTest, AQueueKeepsTheNewestReportsAndWarnsOnce) {
    CappedQueue<int> queue("Test");
    // Puts in the numbers 0 to Cap + 4, five more than fit. The oldest five, 0 to 4, are pushed
    // out, so draining begins at 5 and ends at Cap + 4. Five overflows still give a single
    // warning.
    for (int i = 0; i < static_cast<int>(CappedQueue<int>::Cap) + 5; ++i)
        queue.Enqueue(i);
    std::vector<int> drained;
    queue.Drain([&](int i) { drained.push_back(i); });
    ASSERT_EQ(drained.size(), CappedQueue<int>::Cap);
    EXPECT_EQ(drained.front(), 5);
    EXPECT_EQ(drained.back(), static_cast<int>(CappedQueue<int>::Cap) + 4);
    EXPECT_EQ(world->log.Count("Test queue is full"), 1);
}

TEST_F(AnalyticsTest, PlatformIsReadyOnlyWhenItReallyStarted) {
    struct Case {
        const char* name;
        AppPlatform::DependencyStatus status;
        bool defaultApp;
        bool ready;
    };
    // Readiness needs both conditions, available dependencies and a default app, so each failing
    // case takes away just one of them.
    for (auto c : {Case{"healthy", AppPlatform::DependencyStatus::Available, true, true},
                   Case{"no default app", AppPlatform::DependencyStatus::Available, false, false},
                   Case{"missing dependencies", AppPlatform::DependencyStatus::UnavailableMissing, true, false}}) {
        // The IsInitialized flags are static, so the engine is restarted to keep one case's result
        // out of the next. The script is filled in before Init, which acts on it.
        Engine::Shutdown();
        Engine::Init();
        Journal::Clear();
        Sdk::Script().appPlatform.status = c.status;
        Sdk::Script().appPlatform.defaultApp = c.defaultApp;
        // The task is kept this time because its result is the answer under test. The ASSERT on
        // completion guards the read of Result().
        auto init = PlatformAppWrapper::Init();
        world->RunFrames(2);
        ASSERT_TRUE(init.IsCompleted()) << c.name;
        EXPECT_EQ(init.Result(), c.ready) << c.name;
        EXPECT_EQ(PlatformAnalyticsWrapper::IsInitialized, c.ready) << c.name;
        EXPECT_EQ(CrashReporterWrapper::IsInitialized, c.ready) << c.name;
        // Checks behaviour as well as the flag: an event logged to a platform that did not start
        // must be dropped.
        PlatformAnalyticsWrapper::LogAppEvent("probe");
        EXPECT_EQ(Events("sdk.analytics", "probe").size(), c.ready ? 1u : 0u) << c.name;
    }
    EXPECT_TRUE(world->log.Contains("Could not resolve all Platform dependencies: UnavailableMissing."));
}

TEST_F(AnalyticsTest, ReachDayMilestonesCountWholeDaysFromTheStoredFirstOpen) {
    // The clock is fixed, so that the hours worked out below stay exact however long the test
    // takes.
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    Time::SetClock([now] { return now; });
    settings->AttributionKeys.ReachDayEvents = {{0, ZorvPlatformSpecificString("i0", "d0")},
                                                {2, ZorvPlatformSpecificString("i2", "d2")}};
    auto secondsAgo = [&](double hours) {
        // The stored first open is text holding whole seconds since the epoch. For 50 hours it is
        // the fixed time less 180000.
        return std::to_string(1'700'000'000 - static_cast<long long>(hours * 3600));
    };
    struct Case {
        std::string stored;
        std::vector<int> due;
    };
    // A milestone is due only on its own day. At 23.9 h it is still day 0, at 30 h it is day 1,
    // which has no milestone, and at 50 h it is day 2. At 72 h it is day 3, and the missed day 2
    // is not sent late. Text that is not a whole number, such as 12x, and the two 64-bit limits
    // give nothing; a difference that wrapped round could land on a milestone by chance.
    for (const auto& c : {Case{"", {}}, Case{"12x", {}}, Case{secondsAgo(0), {0}}, Case{secondsAgo(23.9), {0}},
                          Case{secondsAgo(30), {}}, Case{secondsAgo(50), {2}}, Case{secondsAgo(72), {}},
                          Case{"-9223372036854775808", {}}, Case{"9223372036854775807", {}}}) {
        // Day 0 is due in two cases running, so what an earlier case stored must be gone. Within a
        // case the store is left alone, and the second Initialize must find nothing more to send.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetString(DayIndexTracker::FirstOpenDateKey, c.stored);
        std::vector<int> due;
        for (auto& e : container.Resolve<DayIndexTracker>()->Initialize())
            due.push_back(e.dayIndex);
        EXPECT_EQ(due, c.due) << "stored '" << c.stored << "'";
        EXPECT_TRUE(container.Resolve<DayIndexTracker>()->Initialize().empty()) << "sent once";
    }

    PlayerPrefs::DeleteAll();
    // The same rule through the whole router: a first open one hour ago is day 0, so starting the
    // back-ends sends one event and one attribution token.
    PlayerPrefs::SetString(DayIndexTracker::FirstOpenDateKey, secondsAgo(1));
    StartBackends();
    EXPECT_EQ(Events("sdk.social", "reach_day_0").size(), 1u);
    EXPECT_EQ(Calls("sdk.attribution", "TrackEvent"), (std::vector<json>{{{"token", "d0"}}}));
}

} // namespace
