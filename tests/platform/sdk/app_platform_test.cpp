/*
 * Checks the simulated dependency check, installation token and remote config, and the journal
 * entries of analytics and crash reports. Most calls return a task: a test scripts the answer,
 * makes the call, advances the world and then reads the task's result or error. Dependency and
 * config answers follow simulated time, whereas the token comes from a worker thread and needs
 * real waiting. Remote config keeps activated values in the data folder, so its restart test
 * replaces the world and points the new one at the same folder before using the service.
 */
#include <fstream>
#include <gtest/gtest.h>

#include "platform/base/Journal.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkError.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/platform/sdk/SdkTesting.h"
#include "tests/support/TestWorld.h"

namespace platform {
namespace {

using testing::FailsWith;
using Status = AppPlatform::DependencyStatus;

class AppPlatformTest : public testing_support::WorldTest {};

// Gets at the code by rethrowing, since an exception_ptr cannot be inspected directly. Other
// exception types give 0, so expect a nonzero code when testing for an SdkError. The pointer must
// not be null; rethrowing a null one is undefined.
int ErrorCode(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SdkError& e) {
        return e.code();
    } catch (...) {
        return 0;
    }
}

TEST_F(AppPlatformTest, DependencyCheckAnswersAsScripted) {
    struct Case {
        const char* name;
        Answer answer;
        Status status;
        double waitBefore; // still pending after this long
        bool completes;
        int errorCode;
    };
    // "unavailable" is a successful answer with a bad status, unlike the error row, where the task
    // fails. The waits stop just short of the delay: After(3) is still pending at 2.9 s and done
    // by 3.1 s, and the error with delay 1 is pending at 0.9 s and done by 1.1 s.
    const Case cases[] = {
        {"at once", Answer::Now(), Status::Available, 0, true, 0},
        {"unavailable", Answer::Now(), Status::UnavailableMissing, 0, true, 0},
        {"after a delay", Answer::After(3), Status::Available, 2.9, true, 0},
        {"with an error", Answer::Error(7, "play services broken", 1), Status::Available, 0.9, true, 7},
        {"never", Answer::Never(), Status::Available, 60, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        // Set on the new world and before the call, as the answer belongs to the request made
        // below.
        Sdk::Script().appPlatform.dependencies = c.answer;
        Sdk::Script().appPlatform.status = c.status;
        auto task = Sdk::AppPlatform().CheckAndFixDependencies();
        EXPECT_FALSE(task.IsCompleted()) << "never inside the call";
        // For the rows with 0 the task must still be pending afterwards, so running for no time
        // may not deliver an answer.
        world->RunFor(c.waitBefore);
        EXPECT_FALSE(task.IsCompleted());
        world->RunFor(0.2);
        EXPECT_EQ(task.IsCompleted(), c.completes);
        // The row that never answers takes neither branch, because a pending task has no error or
        // result to read.
        if (c.errorCode) {
            EXPECT_EQ(ErrorCode(task.Error()), c.errorCode);
        } else if (c.completes) {
            EXPECT_EQ(task.Result(), c.status);
        }
        EXPECT_EQ(Journal::Count("sdk.appPlatform", "CheckAndFixDependencies"), 1);
    }
}

TEST_F(AppPlatformTest, AServiceThatNeverAnswersLeavesTheWaitToItsTimeLimit) {
    Sdk::Script().appPlatform.dependencies = Answer::Never();
    // The service's own task stays pending for good; the wrapper is what fails, between 4.9 s and
    // 5.1 s.
    auto limited = WithTimeout(Sdk::AppPlatform().CheckAndFixDependencies(), 5);
    world->RunFor(4.9);
    EXPECT_FALSE(limited.IsCompleted());
    world->RunFor(0.2);
    EXPECT_TRUE(FailsWith<TimeoutError>(limited));
}

TEST_F(AppPlatformTest, DefaultAppFollowsTheScript) {
    EXPECT_TRUE(Sdk::AppPlatform().DefaultAppExists());
    // Changed between two calls on the same service: the script is read at each call, not once at
    // the start.
    Sdk::Script().appPlatform.defaultApp = false;
    EXPECT_FALSE(Sdk::AppPlatform().DefaultAppExists());
}

TEST_F(AppPlatformTest, InstallationTokenComesFromAWorker) {
    Sdk::Script().appPlatform.token = "tok-42";
    auto token = Sdk::AppPlatform().RequestInstallationToken();
    EXPECT_FALSE(token.IsCompleted());
    // Advancing simulated time alone would not do, as the worker runs in real time. The ASSERT
    // stops the test before Result() is asked of a pending task.
    ASSERT_TRUE(testing::RunUntilCompleted(token));
    EXPECT_EQ(token.Result(), "tok-42");

    // The second request must see the new script and fail, so the token obtained before is not
    // simply handed out again.
    Sdk::Script().appPlatform.installationToken = Answer::Error(3, "no token");
    auto failed = Sdk::AppPlatform().RequestInstallationToken();
    ASSERT_TRUE(testing::RunUntilCompleted(failed));
    EXPECT_EQ(ErrorCode(failed.Error()), 3);
}

class RemoteConfigTest : public testing_support::WorldTest {
protected:
    // Points the data path at a folder for this test as soon as the fixture exists, so values
    // activated by one test do not show up in another.
    testing::TempDataFolder folder;
};

TEST_F(RemoteConfigTest, ActiveValuesOverDefaultsAfterFetchAndActivate) {
    auto& config = Sdk::RemoteConfig();
    // The keys cover the three situations: "a" has just a default, "b" has both and "c" is just
    // remote. After activation "b" goes from 2 to 20, while "a" keeps its default.
    Sdk::Script().remoteConfig.values = {{"b", "20"}, {"c", "30"}};
    auto defaults = config.SetDefaults({{"a", "1"}, {"b", "2"}});
    EXPECT_FALSE(defaults.IsCompleted());
    auto fetch = config.Fetch(3 * 3600);
    world->RunFrames(1);
    EXPECT_TRUE(defaults.IsCompleted());
    EXPECT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(config.GetValue("b"), "2") << "fetched values wait for activation";

    auto activate = config.Activate();
    world->RunFrames(1);
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(config.AllValues(), (RemoteConfig::Values{{"a", "1"}, {"b", "20"}, {"c", "30"}}));
    EXPECT_EQ(config.GetValue("missing"), "");
    // Activation reports whether it brought new values into use, so repeating it without another
    // fetch succeeds with false instead of failing.
    auto again = config.Activate();
    world->RunFrames(1);
    EXPECT_FALSE(again.Result()) << "nothing new was fetched";
    // Index 1 is the fetch, after SetDefaults at 0. The 3 * 3600 seconds appear as 10800.0.
    EXPECT_EQ(Journal::From("sdk.remoteConfig")[1].data, nlohmann::json({{"cacheExpiration", 10800.0}}));
}

TEST_F(RemoteConfigTest, FetchAndActivateAnswerAsScripted) {
    struct Case {
        const char* name;
        Answer fetch;
        bool offline;
        Answer activate;
        int fetchError;    // 0: fetched
        int activateError; // 0: activated
    };
    // An error of -1 means the fetch never answers and the time limit ends it. Being offline has
    // the same effect, even though the script says Now: the fetch hangs and does not fail by
    // itself.
    const Case cases[] = {
        {"healthy", Answer::Now(), false, Answer::Now(), 0, 0},
        {"fetch fails", Answer::Error(9, "throttled"), false, Answer::Now(), 9, 0},
        {"activation fails", Answer::Now(), false, Answer::Error(4, "disk full"), 0, 4},
        {"offline fetch hangs", Answer::Now(), true, Answer::Now(), -1, 0},
        {"fetch never ends", Answer::Never(), false, Answer::Now(), -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<testing_support::TestWorld>();
        Application::persistentDataPath.clear(); // each case starts without values of the one before
        // Filled by position: the fetch answer, the activation answer, then the remote values.
        Sdk::Script().remoteConfig = {c.fetch, c.activate, {{"k", "remote"}}};
        Application::internetReachability =
            c.offline ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
        // The run of 8.1 s goes just past the limit of 8 s, so a hanging fetch has turned into a
        // TimeoutError by the time it is checked.
        auto fetch = WithTimeout(Sdk::RemoteConfig().Fetch(0), 8);
        world->RunFor(8.1);
        if (c.fetchError > 0) {
            EXPECT_EQ(ErrorCode(fetch.Error()), c.fetchError);
        } else if (c.fetchError < 0) {
            EXPECT_TRUE(FailsWith<TimeoutError>(fetch));
        } else {
            EXPECT_FALSE(fetch.IsFaulted());
        }
        auto activate = Sdk::RemoteConfig().Activate();
        world->RunFrames(1);
        if (c.activateError) {
            EXPECT_EQ(ErrorCode(activate.Error()), c.activateError);
        } else {
            // Activating after a failed fetch is not an error; it completes with false because
            // nothing was fetched.
            EXPECT_EQ(activate.Result(), c.fetchError == 0);
        }
        // The remote value is readable when both steps worked. In the "activation fails" row it
        // was fetched but must not show.
        EXPECT_EQ(Sdk::RemoteConfig().GetValue("k"), c.fetchError == 0 && c.activateError == 0 ? "remote" : "");
    }
}

TEST_F(RemoteConfigTest, ActivatedValuesSurviveARestart) {
    Sdk::Script().remoteConfig.values = {{"level_order", "3,1,2"}};
    Sdk::RemoteConfig().Fetch(0);
    world->RunFrames(1);
    Sdk::RemoteConfig().Activate();
    world->RunFrames(1);

    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    // The order counts: the shutdown cleared the path, so it is set again after the new world
    // exists and before the first use of remote config, which would otherwise not find the saved
    // values.
    folder.Use();
    // Offline, with no fetch and no scripted values in the new world, the value can come from
    // nowhere but the saved file.
    Application::internetReachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Sdk::RemoteConfig().GetValue("level_order"), "3,1,2");
    auto activate = Sdk::RemoteConfig().Activate();
    world->RunFrames(1);
    // Saved values are already active after the restart, so there is nothing to activate, and the
    // call must not drop them either.
    EXPECT_FALSE(activate.Result());
    EXPECT_EQ(Sdk::RemoteConfig().GetValue("level_order"), "3,1,2");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "sdk" / SimulatedRemoteConfig::kFileName));
}

TEST_F(RemoteConfigTest, AnUnreadableFileStartsWithoutValues) {
    std::filesystem::create_directories(folder.path() / "sdk");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // service first looks for the file.
    std::ofstream(folder.path() / "sdk" / SimulatedRemoteConfig::kFileName) << "{ not json";
    EXPECT_EQ(Sdk::RemoteConfig().GetValue("k"), "");
    EXPECT_TRUE(world->log.Contains("start afresh"));
}

TEST(RecordingServicesTest, AnalyticsAndCrashReportsAreJournaledWithTheirArguments) {
    testing_support::TestWorld world;
    auto& analytics = Sdk::Analytics();
    analytics.LogEvent("screen_view", {{"screen_name", "Loading"}});
    // Without parameters the entry has no "parameters" key at all, rather than an empty list.
    analytics.LogEvent("log_progress");
    analytics.SetUserProperty("isNewUser", "1");
    analytics.SetAnalyticsCollectionEnabled(false);
    auto& crashes = Sdk::CrashReporter();
    crashes.SetCollectionEnabled(true);
    crashes.SetUserId("ad-id");
    crashes.SetCustomKey("levelId", "7");
    crashes.LogException(std::invalid_argument("bad level"));
    crashes.Log("breadcrumb");
    // Event parameters are a list of name and value objects; the extra braces in the first row
    // make a list with one such object. An exception is recorded by its readable type name and its
    // message.
    const std::vector<std::tuple<std::string, std::string, nlohmann::json>> expected = {
        {"sdk.analytics",
         "LogEvent",
         {{"name", "screen_view"}, {"parameters", {{{"name", "screen_name"}, {"value", "Loading"}}}}}},
        {"sdk.analytics", "LogEvent", {{"name", "log_progress"}}},
        {"sdk.analytics", "SetUserProperty", {{"name", "isNewUser"}, {"value", "1"}}},
        {"sdk.analytics", "SetAnalyticsCollectionEnabled", {{"enabled", false}}},
        {"sdk.crashReporter", "SetCollectionEnabled", {{"enabled", true}}},
        {"sdk.crashReporter", "SetUserId", {{"id", "ad-id"}}},
        {"sdk.crashReporter", "SetCustomKey", {{"key", "levelId"}, {"value", "7"}}},
        {"sdk.crashReporter", "LogException", {{"type", "std::invalid_argument"}, {"message", "bad level"}}},
        {"sdk.crashReporter", "Log", {{"message", "breadcrumb"}}},
    };
    // Takes the journal of all sources, so the size check also rules out stray entries, and the
    // order is checked across both services.
    const auto& entries = Journal::Entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].source, std::get<0>(expected[i]));
        EXPECT_EQ(entries[i].name, std::get<1>(expected[i]));
        EXPECT_EQ(entries[i].data, std::get<2>(expected[i]));
    }
}

} // namespace
} // namespace platform
