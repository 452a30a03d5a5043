/*
 * Tests the remote configuration service from fetch through activation to writing the values into
 * the settings, against a scripted remote service. NewService builds a fresh container, like one
 * start of the app, and RunInit steps the world until Init ends. Results are read from the
 * settings and from the Journal, where each step reports progress 0 when it begins, then 1 for
 * success or 2 for failure. Engine state and stored preferences outlast a service, so tests that
 * loop over several cases restart the engine for each.
 */
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsInstaller.h"
#include "framework/analytics/ZorvAnalytics.h"
#include "framework/analytics/backends/PlatformAppWrapper.h"
#include "framework/common/ZorvFrameworkData.h"
#include "framework/common/ZorvLog.h"
#include "framework/config/RemoteConfigInstaller.h"
#include "framework/config/RemoteValuesFile.h"
#include "framework/config/ZorvRemoteConfig.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/SystemInfo.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/SdkError.h"
#include "platform/tasks/TaskScheduler.h"
#include "tests/support/TestWorld.h"

using namespace platform;
using nlohmann::json;

namespace {

// A remote configuration whose values cannot be read.
class UnreadableRemoteConfig : public RemoteConfig {
public:
    Task<> SetDefaults(const Values&) override { return Task<>::FromResult(); }
    Task<> Fetch(double) override { return Task<>::FromResult(); }
    Task<bool> Activate() override { return Task<bool>::FromResult(true); }
    // Only reading fails. Fetch and activation succeed, so Init gets as far as the step that
    // applies the values.
    std::string GetValue(const std::string&) const override { throw std::runtime_error("storage is corrupt"); }
    Values AllValues() const override { return {}; }
};

class RemoteConfigTest : public testing_support::WorldTest {
protected:
    RemoteConfigTest() {
        ZorvLog::SetLogLevel();
        // A fixed clock makes the first-open time predictable: it is stored as "1700000000".
        Time::SetClock([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)); });
        // The platform ready, so its event analytics and crash reporter show what the service reported.
        PlatformAppWrapper::Init().Forget();
        world->RunFrames(2);
    }

    // A new service over these settings, as one start of the app has it.
    std::shared_ptr<ZorvRemoteConfig> NewService(std::shared_ptr<ZorvFrameworkSettings> s) {
        // The container is kept in a member so that it outlives this call. Each call replaces it,
        // so only the settings passed in and global state carry over from one service to the next.
        container = std::make_unique<DiContainer>();
        container->BindInstance(std::move(s));
        AnalyticsInstaller().InstallBindings(*container);
        RemoteConfigInstaller().InstallBindings(*container);
        return container->Resolve<ZorvRemoteConfig>();
    }
    // Runs Init to its end (or the time limit); the error it ended with, or empty.
    std::string RunInit(ZorvRemoteConfig& service, double limit = 20) {
        // The limit is measured in the world's time. A task still running at the end must fail the
        // expectation here, because it is not faulted and would otherwise return the empty text
        // that means success.
        auto task = service.Init();
        world->RunUntil([&] { return task.IsCompleted(); }, limit);
        EXPECT_TRUE(task.IsCompleted());
        if (!task.IsFaulted())
            return "";
        try {
            // Asking a faulted task for its result throws the stored error, which is how its
            // message is obtained.
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        // Reached only when the task is faulted but its result does not throw; the mark keeps that
        // from passing as success.
        return "?";
    }
    // Lists the progress events as pairs of step and status, in the order sent. It reads the
    // platform's journal, so the platform has to be running before the service starts.
    static std::vector<std::pair<std::string, std::string>> Progress() {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& e : Journal::From("sdk.analytics")) {
            if (e.name != "LogEvent" || e.data["name"] != "log_progress")
                continue;
            auto& p = e.data["parameters"];
            std::string name, status;
            // Any parameter not called "progressName" is taken as the status, which works because
            // the event carries just these two.
            for (auto& kv : p)
                (kv["name"] == "progressName" ? name : status) = kv["value"];
            out.emplace_back(name, status);
        }
        return out;
    }
    // The last value set wins, since a property can be sent more than once in a run.
    static std::string UserProperty(const std::string& name) {
        std::string value = "<absent>";
        for (auto& e : Journal::From("sdk.analytics"))
            if (e.name == "SetUserProperty" && e.data["name"] == name)
                value = e.data["value"];
        return value;
    }
    static std::vector<std::string> Crashes() {
        std::vector<std::string> out;
        for (auto& e : Journal::From("sdk.crashReporter"))
            if (e.name == "LogException")
                out.push_back(e.data["message"]);
        return out;
    }

    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    std::unique_ptr<DiContainer> container;
};

TEST_F(RemoteConfigTest, FirstStartWritesTheValuesAndTheFirstOpenTime) {
    // Mixes good and bad input: "1,5" with its comma is no valid number, "No" must read as false,
    // and of the two test keys only the one with a value may show up in the list.
    Sdk::Script().remoteConfig.values = {{"timeBeforeFirstInterstitial", "1,5"},
                                         {"interstitialFrequency", "30"},
                                         {"levelOrder", "3,2,1"},
                                         {"isAdsEnabled", "No"},
                                         {"ColorABTestKey", "B"},
                                         {"EmptyABTestKey", ""}};
    auto service = NewService(settings);
    EXPECT_EQ(RunInit(*service), "");

    EXPECT_TRUE(service->isFetched);
    EXPECT_EQ(settings->timeBeforeFirstInterstitial, 10) << "a bad value leaves its field alone";
    EXPECT_EQ(settings->interstitialFrequency, 30);
    EXPECT_EQ(settings->levelOrder, "3,2,1");
    EXPECT_FALSE(settings->isAdsEnabled);
    EXPECT_EQ(service->GetABList(), (std::vector<std::pair<std::string, std::string>>{{"ColorABTestKey", "B"}}));
    EXPECT_EQ(ZorvRemoteConfig::FirstOpenTime(), "1700000000");
    // All properties are sent as texts, the flags in two styles: "1" for a new user but "False"
    // for the development mode.
    const std::vector<std::pair<std::string, std::string>> properties{{"isNewUser", "1"},
                                                                      {"dev_mode", "False"},
                                                                      {"custom_first_open_time", "1700000000"},
                                                                      {"device_ram", "4096"},
                                                                      {"idfv", SystemInfo::deviceUniqueIdentifier}};
    for (const auto& [name, value] : properties)
        EXPECT_EQ(UserProperty(name), value) << name;
    // The value that did not convert is reported as the failed write it is, while the others applied.
    EXPECT_EQ(Progress(), (std::vector<std::pair<std::string, std::string>>{{"platform_config_fetch", "0"},
                                                                            {"platform_config_fetch", "1"},
                                                                            {"platform_config_activate", "0"},
                                                                            {"platform_config_activate", "1"},
                                                                            {"platform_config_set", "0"},
                                                                            {"platform_config_set", "2"}}));
    auto crashes = Crashes();
    ASSERT_EQ(crashes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the message may go on with details that are not fixed here.
    EXPECT_EQ(crashes[0].rfind("Platform Remote Config Set Exception: Remote value of 'timeBeforeFirstInterstitial' "
                               "(\"1,5\") not applied",
                               0),
              0u)
        << crashes[0];
}

TEST_F(RemoteConfigTest, SecondStartKeepsTheFirstOpenTime) {
    // A stored time and a saved session make this a later start. The clock stands at 1700000000,
    // so an overwritten value would show at once.
    ZorvRemoteConfig::SetFirstOpenTime("1600000000");
    ZorvFrameworkData::Save();
    auto service = NewService(settings);
    EXPECT_EQ(RunInit(*service), "");
    EXPECT_EQ(ZorvRemoteConfig::FirstOpenTime(), "1600000000");
    EXPECT_EQ(UserProperty("isNewUser"), "0");
}

TEST_F(RemoteConfigTest, OfflineOrSlowFetchesFallBackToCachedValuesOrDefaults) {
    struct Case {
        const char* what;
        bool offline;
        bool cachedBefore;
        double expected;
    };
    // The expected 10 is the default of the settings and 15 the value cached by an earlier run.
    // The server's 40 must never appear, since no fetch completes in time.
    for (auto c : {Case{"offline, nothing cached", true, false, 10}, Case{"slow, nothing cached", false, false, 10},
                   Case{"offline, cached", true, true, 15}, Case{"slow, cached", false, true, 15}}) {
        // Clears what the previous case left in the engine and the preferences, so that "nothing
        // cached" is really true.
        Engine::Shutdown();
        Engine::Init();
        PlayerPrefs::DeleteAll();
        Sdk::Script().remoteConfig.values = {{"timeBeforeFirstInterstitial", "15"}};
        if (c.cachedBefore) {
            // A complete earlier start, with its own settings, puts 15 into the cache.
            ASSERT_EQ(RunInit(*NewService(std::make_shared<ZorvFrameworkSettings>())), "");
        }
        Sdk::Script().remoteConfig.values = {{"timeBeforeFirstInterstitial", "40"}};
        if (c.offline)
            Application::internetReachability = NetworkReachability::NotReachable;
        else
            Sdk::Script().remoteConfig.fetch = Answer::After(9);
        // New settings for each case, so that a value applied in an earlier one cannot pass for
        // this one's result.
        auto fresh = std::make_shared<ZorvFrameworkSettings>();
        auto service = NewService(fresh);
        double started = Time::time;
        EXPECT_EQ(RunInit(*service), "") << c.what;
        // Being offline does not end the wait early: in all four cases Init takes the whole fetch
        // limit, then goes on with what it has and still counts as fetched.
        EXPECT_NEAR(Time::time - started, ZorvRemoteConfig::FetchLimitSeconds, 0.1) << c.what;
        EXPECT_TRUE(service->isFetched) << c.what;
        EXPECT_EQ(fresh->timeBeforeFirstInterstitial, c.expected) << c.what;
        // A fetch that comes after its limit changes nothing any more.
        world->RunFor(3);
        EXPECT_EQ(fresh->timeBeforeFirstInterstitial, c.expected) << c.what;
    }
}

TEST_F(RemoteConfigTest, FailuresReportStatusTwoAndACrashAndLeaveValuesUnfetched) {
    struct Case {
        const char* step;
        const char* crash;
    };
    for (auto c : {Case{"platform_config_fetch", "Platform Remote Config Fetch Exception: server down"},
                   Case{"platform_config_activate", "Platform Remote Config Activate Exception: server down"},
                   Case{"platform_config_set", "Platform Remote Config Set Exception: storage is corrupt"}}) {
        // Scripted errors, the installed fake and recorded crashes must not leak into the next
        // case. The restart also stops the platform, which has to run again before progress and
        // crashes can be seen.
        Engine::Shutdown();
        Engine::Init();
        PlatformAppWrapper::Init().Forget();
        world->RunFrames(2);
        const std::string step = c.step;
        if (step == "platform_config_fetch")
            Sdk::Script().remoteConfig.fetch = Answer::Error(3, "server down");
        else if (step == "platform_config_activate")
            Sdk::Script().remoteConfig.activate = Answer::Error(3, "server down");
        else
            Sdk::Install(std::shared_ptr<RemoteConfig>(std::make_shared<UnreadableRemoteConfig>()));
        auto service = NewService(settings);
        // A failed step ends Init with an error, unlike a single value that does not convert,
        // which is reported while Init still succeeds.
        EXPECT_FALSE(RunInit(*service).empty()) << c.step;
        EXPECT_FALSE(service->isFetched) << c.step;
        auto progress = Progress();
        ASSERT_FALSE(progress.empty());
        // The failing step must be the last one reported, so no later step began after it.
        EXPECT_EQ(progress.back(), (std::pair<std::string, std::string>{c.step, "2"}));
        EXPECT_EQ(Crashes(), (std::vector<std::string>{c.crash}));
    }
}

TEST_F(RemoteConfigTest, ValuesArrivingAfterTheCallersLimitAreStillAppliedOnce) {
    Sdk::Script().remoteConfig.values = {{"levelOrder", "9"}, {"isAdsEnabled", "false"}};
    // Init stops waiting for this fetch at its own limit and then starts the activation, which
    // takes 5 s more. Init is therefore still running at 10.5 s and done by 13.5 s; waiting for
    // the fetch first would take until 14 s.
    Sdk::Script().remoteConfig.fetch = Answer::After(9);
    Sdk::Script().remoteConfig.activate = Answer::After(5);
    auto service = NewService(settings);
    // Start-up's own limit: it stops waiting at 10 s, the service goes on.
    auto init = service->Init();
    // The time limit faults only the wrapping task; the inner one keeps running, as the two checks
    // after the wait show.
    auto limited = WithTimeout(init, 10.0);
    world->RunFor(10.5);
    EXPECT_TRUE(limited.IsFaulted());
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_EQ(settings->levelOrder, "");
    world->RunFor(3);
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.IsFaulted());
    EXPECT_TRUE(service->isFetched);
    EXPECT_EQ(settings->levelOrder, "9");
    EXPECT_FALSE(settings->isAdsEnabled) << "the remote kill switch holds for the rest of the run";

    // Once applied, a later completion changes nothing.
    Sdk::Script().remoteConfig.values = {{"levelOrder", "1"}};
    Sdk::Script().remoteConfig.fetch = Answer::Now();
    Sdk::Script().remoteConfig.activate = Answer::Now();
    // Clears the log so that the message looked for below can come only from the second Init.
    world->log.Clear();
    EXPECT_EQ(RunInit(*service), "");
    EXPECT_TRUE(world->log.Contains("Completed by Fetch but Game is already started!"));
    EXPECT_EQ(settings->levelOrder, "9");
}

TEST_F(RemoteConfigTest, AnUnusablePlatformEndsQuietly) {
    // The fixture has already started the platform with a good status. The service must notice the
    // change in its own Init and end without an error and without a single fetch.
    Sdk::Script().appPlatform.status = AppPlatform::DependencyStatus::UnavailableUpdating;
    auto service = NewService(settings);
    EXPECT_EQ(RunInit(*service), "");
    EXPECT_FALSE(service->isFetched);
    EXPECT_EQ(Journal::Count("sdk.remoteConfig", "Fetch"), 0);
}

TEST_F(RemoteConfigTest, RemoteValuesFileFeedsTheSimulatedService) {
    auto file = std::filesystem::temp_directory_path() / "beautycare_remote_values_test.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // and closed before Load opens it.
    std::ofstream(file)
        << R"({"levelOrder": "1,2", "maxGameCountForInterstitial": "4", "ReachLevelEvents": "{\"reachLevelEventData\":[]}"})";
    RemoteValuesFile::Load(file);
    // The nested JSON stays one text with its quotes unescaped; it is not parsed into a structure
    // here.
    EXPECT_EQ(Sdk::Script().remoteConfig.values,
              (RemoteConfig::Values{{"levelOrder", "1,2"},
                                    {"maxGameCountForInterstitial", "4"},
                                    {"ReachLevelEvents", R"({"reachLevelEventData":[]})"}}));
    // Every value is a text, as the remote service delivers them; anything else is refused by its key.
    for (const char* value : {"4", "true", "null", "{\"reachLevelEventData\": []}", "[1]"}) {
        std::ofstream(file) << R"({"levelOrder": "1", "maxGameCountForInterstitial": )" << value << "}";
        // Caught by hand rather than with EXPECT_THROW, because the message has to name the
        // offending key.
        try {
            RemoteValuesFile::Load(file);
            ADD_FAILURE() << value << " accepted";
        } catch (const RemoteValuesError& e) {
            EXPECT_NE(std::string(e.what()).find("'maxGameCountForInterstitial'"), std::string::npos) << e.what();
        }
    }
    // Valid JSON, but an array at the top level has no keys and is refused as well.
    std::ofstream(file) << "[1, 2]";
    EXPECT_THROW(RemoteValuesFile::Load(file), RemoteValuesError);
    // Cleans up and at the same time sets up the last check: a missing file raises the same error
    // type.
    std::filesystem::remove(file);
    EXPECT_THROW(RemoteValuesFile::Load(file), RemoteValuesError);
}

} // namespace
