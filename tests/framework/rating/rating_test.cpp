/*
 * Checks when RatingService opens the rating prompt, what Vandrel beneath it keeps in its
 * statistics file, and what happens when the store review fails. A level end gives the service a
 * chance, and its counters, the cooldown, the connection and the settings decide whether the
 * prompt opens. The time stands still unless a test changes now. Restart() imitates a new app
 * launch by resetting the engine while the data folder stays, so whatever survives it came from
 * storage.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/common/ZorvLog.h"
#include "framework/rating/RatingService.h"
#include "framework/rating/Vandrel.h"
#include "framework/settings/ZorvFrameworkSettings.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Sdk.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using platform::Application;
using platform::Journal;

namespace {

class RatingTest : public testing_support::WorldTest {
protected:
    RatingTest() {
        // Reads the field at each call, so Wait() or a direct assignment to now takes effect at
        // once.
        platform::Time::SetClock([this] { return now; });
        ZorvLog::SetLogLevel();
    }
    // Runs for every test, also for those that never create the folder; remove_all accepts a
    // missing path.
    ~RatingTest() override { fs::remove_all(folder); }

    void Start() {
        rating = std::make_shared<RatingService>();
        rating->_settings = settings;
        rating->Initialize();
    }
    // One chance in a frame of its own, as level ends come.
    bool Chance(bool happy) {
        // The frame comes first, so this chance cannot merge with an earlier one. Two chances
        // within one frame count as one.
        world->RunFrames(1);
        return rating->OnReadyToShowRating(happy);
    }
    void Wait(int seconds) { now += std::chrono::seconds(seconds); }
    // The app starts again on the same device: the engine's statics go, the store and the data folder stay.
    void Restart() {
        platform::Engine::Shutdown();
        platform::Engine::Init();
        // The clock and the data path are put back before anything starts, so the next service
        // sees the same device time and finds its file.
        platform::Time::SetClock([this] { return now; });
        Application::persistentDataPath = folder.string();
    }
    // Call it before Start(), since the location of the statistics file depends on this path.
    // Tests that skip it run without a file.
    void UseDataFolder() {
        fs::create_directories(folder);
        Application::persistentDataPath = folder.string();
    }

    system_clock::time_point now = sys_days{2026y / 12 / 26} + 12h;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("rating-test-" + std::to_string(::getpid()));
    std::shared_ptr<ZorvFrameworkSettings> settings = std::make_shared<ZorvFrameworkSettings>();
    std::shared_ptr<RatingService> rating;
};

TEST_F(RatingTest, CounterCases) {
    // One chance: the player's mood, whether the prompt must open, the seconds that pass
    // beforehand and the state of the connection.
    struct Step {
        bool happy;
        bool opened;
        int waitBefore = 0;
        bool online = true;
    };
    struct Case {
        const char* name;
        // Null means the default settings; it is tested before the call, since calling an empty
        // std::function throws.
        std::function<void(ZorvFrameworkSettings&)> setup;
        std::vector<Step> steps;
        int checkCount, showCount;
    };
    const Step happyOpens{true, true}, happyWaits{true, false}, unhappy{false, false};
    // With threshold 3, two happy chances wait and the third opens. In the cooldown case a chance
    // at 100 s is refused and one 200 s later opens, so the refusal did not cost the chances
    // already collected. An offline chance is treated likewise. The show count is still 1 after a
    // second opening, and the check count is back at 0 once a prompt has opened.
    std::vector<Case> cases{
        {"the first happy chance prompts", nullptr, {happyOpens}, 0, 1},
        {"an unhappy first chance keeps its count", nullptr, {unhappy, happyOpens}, 0, 1},
        {"then every fifth chance after the cooldown",
         nullptr,
         {happyOpens, happyWaits, happyWaits, happyWaits, happyWaits, {true, true, 300}},
         0,
         1},
        {"an unhappy chance at the minimum keeps the count",
         nullptr,
         {happyOpens, happyWaits, happyWaits, happyWaits, {false, false, 300}, happyOpens},
         0,
         1},
        {"minimum 0 means never again",
         [](auto& s) { s.appRaterMinimumNumberOfGamesPlayed = 0; },
         {happyOpens, {true, false, 3600}, {true, false, 3600}},
         0,
         1},
        {"disabled means none", [](auto& s) { s.isAppRaterEnabled = false; }, {happyWaits, happyWaits}, 0, 0},
        {"offline leaves the counts", nullptr, {{true, false, 0, false}, {true, true, 0, true}}, 0, 1},
        {"the cooldown leaves the counts",
         nullptr,
         {happyOpens, happyWaits, happyWaits, happyWaits, happyWaits, {true, false, 100}, {true, true, 200}},
         0,
         1},
        {"threshold 3", [](auto& s) { s.firstRatingThreshold = 3; }, {happyWaits, happyWaits, happyOpens}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are static, so each case gets a new world, and the clock is installed again
        // in it. Default settings are restored before the setup changes them.
        world = std::make_unique<testing_support::TestWorld>();
        platform::Time::SetClock([this] { return now; });
        *settings = ZorvFrameworkSettings{};
        if (c.setup)
            c.setup(*settings);
        Start();
        int i = 0;
        for (const auto& step : c.steps) {
            Wait(step.waitBefore);
            Application::internetReachability = step.online
                                                    ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : platform::NetworkReachability::NotReachable;
            EXPECT_EQ(Chance(step.happy), step.opened) << "step " << i++;
        }
        // Read through static functions, as the counts belong to the store and not to one service
        // object.
        EXPECT_EQ(RatingService::checkToShowRatingCount(), c.checkCount);
        EXPECT_EQ(RatingService::showCount(), c.showCount);
    }
}

TEST_F(RatingTest, ALevelEndAndItsInterstitialCountAsOneChance) {
    settings->firstRatingThreshold = 2;
    Start();
    world->RunFrames(1);
    // With threshold 2 and no chance counted, the next one cannot open yet. Asking this does not
    // itself count as a chance.
    EXPECT_FALSE(rating->WillShowFirstRating());
    EXPECT_FALSE(rating->OnReadyToShowRating(true));
    EXPECT_FALSE(rating->OnReadyToShowRating(true)); // the interstitial's hook in the same frame
    // The two calls above share a frame and add only 1. Had they added 2, the second would have
    // opened the prompt in the middle of the level end.
    EXPECT_EQ(RatingService::checkToShowRatingCount(), 1);
    EXPECT_TRUE(rating->WillShowFirstRating());
    EXPECT_TRUE(Chance(true));
}

TEST_F(RatingTest, StatisticsSurviveARestartAndANewVersionClearsTheFlags) {
    UseDataFolder();
    // Set before Start(), so the install time is beyond what 32 bits can hold. It must be stored
    // and read back as a 64-bit number.
    now = sys_days{2040y / 1 / 1}; // past 2038
    Start();
    const auto file = folder / Vandrel::statisticsPath;
    ASSERT_TRUE(fs::exists(file));
    const auto installedAt = Vandrel::Instance().Statistics.appInstallAt;
    EXPECT_GT(installedAt, std::int64_t{INT32_MAX});
    EXPECT_TRUE(Chance(true));
    world->RunFor(5);
    // Opening the store page also marks the dialog as rated, and that flag must still be set after
    // the restart.
    Vandrel::Instance().GoToRateUrl();
    EXPECT_EQ(Application::OpenedURLs().back(), "https://play.google.com/store/apps/details?id=com.beautycare.game");

    Restart();
    // An hour is well past the cooldown, so the refusal below comes from the rated flag and not
    // from the waiting time.
    Wait(3600);
    Start();
    auto& restarted = Vandrel::Instance();
    EXPECT_EQ(restarted.Statistics.sessionsCount, 2);
    EXPECT_EQ(restarted.Statistics.appInstallAt, installedAt);
    EXPECT_TRUE(restarted.Statistics.dialogIsRated);
    EXPECT_FALSE(restarted.Show());

    Restart();
    // A different version makes the stored statistics start over: the rated flag is cleared and
    // the sessions are back at 1 instead of 3, so the prompt may show again.
    Application::version = "1.1.0";
    Start();
    auto& upgraded = Vandrel::Instance();
    EXPECT_FALSE(upgraded.Statistics.dialogIsRated);
    EXPECT_EQ(upgraded.Statistics.sessionsCount, 1);
    EXPECT_EQ(upgraded.Statistics.applicationVersion, "1.1.0");
    EXPECT_EQ(RatingService::showCount(), 1); // the service's own counts stay
    EXPECT_TRUE(upgraded.Show());

    // Replaces the file with XML that has another root element. The restart is needed so that the
    // next Instance() reads the file again.
    std::ofstream(file) << "<NotStatistics/>";
    Restart();
    Vandrel::Instance();
    EXPECT_TRUE(world->log.Contains("not a VandrelStatistics document"));
}

TEST_F(RatingTest, AStatisticsFileMissingAnElementKeepsTheOthers) {
    UseDataFolder();
    const auto file = folder / Vandrel::statisticsPath;
    // Holds two counters at their limit and leaves out elements such as the rejected flag. The
    // version must equal the running one, otherwise the file would count as an upgrade and the
    // rated flag would be cleared.
    std::ofstream(file) << "<?xml version=\"1.0\"?><VandrelStatistics><SessionsCount>2147483647</SessionsCount>"
                           "<CustomEventCount>2147483647</CustomEventCount><DialogIsRated>true</DialogIsRated>"
                           "<ApplicationVersion>" +
                               Application::version + "</ApplicationVersion></VandrelStatistics>";
    Start();
    auto& vandrel = Vandrel::Instance();
    EXPECT_TRUE(vandrel.Statistics.dialogIsRated);
    // An element that is missing takes its default and does not spoil those that were read.
    EXPECT_FALSE(vandrel.Statistics.dialogIsRejected);
    // The start adds a session to a counter already at 2147483647. It must stay there, since one
    // more would overflow the 32-bit value.
    EXPECT_EQ(vandrel.Statistics.sessionsCount, INT32_MAX); // stops at the limit
    vandrel.IncrementCustomCounter(5);
    EXPECT_EQ(vandrel.Statistics.customEventCount, INT32_MAX);
    // A missing element is no error, so the file must not be mentioned in the log.
    EXPECT_FALSE(world->log.Contains("VandrelStatistics.xml"));
    EXPECT_FALSE(vandrel.Show());
}

TEST_F(RatingTest, AFolderInTheStatisticsFilesPlaceIsNamedAndNothingIsLeftBeside) {
    UseDataFolder();
    // A folder with the file's name makes both reading and writing fail, each with its own
    // message, while the service still starts.
    fs::create_directories(folder / Vandrel::statisticsPath);
    Start();
    EXPECT_TRUE(world->log.Contains("is a folder, not a statistics file"));
    EXPECT_FALSE(Vandrel::Instance().SaveStatistics());
    EXPECT_TRUE(world->log.Contains("cannot be written: Is a directory"));
    // The one entry left is the folder itself, so a failed save leaves no temporary file next to
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The three waits log their own wording, each naming how long is left.
TEST_F(RatingTest, EachWaitLogsItsCondition) {
    struct Case {
        VandrelConditions conditions;
        std::string line;
    };
    // The clock stands still, so install time, launch time and now are the same number, and the
    // full delay is still to wait: 100 of 100 seconds and 50 of 50.
    const std::string t = std::to_string(Vandrel::Time());
    // No prompt was shown, so the show time is 0 and the cooldown counts from there. What is left
    // is the limit less the present time, worked out in 64 bits.
    const std::string cooldownLeft = std::to_string(std::int64_t{INT32_MAX} - Vandrel::Time());
    // The internet requirement is switched off in each case, so that the wait under test is the
    // condition that stops the prompt.
    const Case cases[] = {
        {{.RequireInternetConnection = false, .DelayAfterInstallInSeconds = 100},
         "Vandrel: Conditions.DelayAfterInstallInSeconds is NOT met. Need to wait 100 more seconds. Install time = " +
             t + ", Conditions.DelayAfterInstallInSeconds = 100, now = " + t},
        {{.RequireInternetConnection = false, .DelayAfterLaunchInSeconds = 50},
         "Vandrel: Conditions.DelayAfterLaunchInSeconds is not met. Need to wait 50 more seconds. Launch time = " + t +
             ", Conditions.DelayAfterLaunchInSeconds = 50, now = " + t},
        {{.RequireInternetConnection = false, .PostponeCooldownInSeconds = INT32_MAX},
         "Vandrel: Conditions.PostponeCooldownInSeconds is NOT met. Need to wait " + cooldownLeft +
             " more seconds. Show time = 0, Conditions.PostponeCooldownInSeconds = " + std::to_string(INT32_MAX) +
             ", now = " + t},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Gives each case an empty log and a Vandrel without the conditions of the previous one,
        // so a count of 1 belongs to this case alone.
        world = std::make_unique<testing_support::TestWorld>();
        platform::Time::SetClock([this] { return now; });
        auto& vandrel = Vandrel::Instance();
        vandrel.DebugMode = true;
        vandrel.Init("https://example.test/rate", c.conditions, std::nullopt, std::nullopt);
        EXPECT_FALSE(vandrel.CheckConditionsAreMet());
        EXPECT_EQ(world->log.Count(c.line), 1);
    }
}

TEST_F(RatingTest, NoDataFolderMeansNoStatisticsFile) {
    Start();
    EXPECT_TRUE(Vandrel::StatisticsFile().empty());
    EXPECT_FALSE(Vandrel::Instance().SaveStatistics());
    // With an empty folder, joining the paths carelessly could put the file in the root directory.
    EXPECT_FALSE(fs::exists(fs::path("/") / Vandrel::statisticsPath));
    // Losing persistence must not stop the prompt itself.
    EXPECT_TRUE(Chance(true));
}

TEST_F(RatingTest, RequestAndLaunchErrors) {
    // A reference into the live script, so the assignments further down change how the next
    // request behaves.
    auto& script = platform::Sdk::Script().storeReview;
    script.request = platform::Answer::Error(2, "no network");
    Start();
    EXPECT_TRUE(Chance(true));
    world->RunFor(5);
    EXPECT_TRUE(world->log.Contains("RatingServiceError: NetworkUnavailable"));
    // When the request itself fails, the error is logged and the player sees no alert.
    EXPECT_EQ(Journal::Count("sdk.alert", "Show"), 0);

    // Now the request succeeds and the launch after it fails. The alert does appear this time, and
    // the script presses its positive button.
    script.request = platform::Answer::Now();
    script.launch = platform::Answer::Error(4, "broken");
    platform::Sdk::Script().alert.choice = platform::SimulatedNativeAlert::Choice::Positive;
    // Opens without a chance being counted and although a prompt was tried only seconds ago.
    rating->ForceShow();
    world->RunFor(5);
    EXPECT_TRUE(world->log.Contains("VandrelNative: InternalError"));
    auto shown = Journal::From("sdk.alert");
    // front() on an empty list is undefined, so the test stops here if no alert was recorded.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().name, "Show");
    EXPECT_EQ(shown.front().data["title"], "Like the game?");
    EXPECT_EQ(shown.front().data["message"], "Would you like to rate us?");
    // Two buttons are expected, Rate and Later, and no negative one.
    EXPECT_EQ(shown.front().data["buttons"], nlohmann::json::parse(R"([{"button":"positive","code":-1,"title":"Rate"},
                                        {"button":"neutral","code":-3,"title":"Later"}])"));
    // One opened page in the whole test: it comes from the positive choice, so the failed request
    // before it opened none.
    EXPECT_EQ(Journal::Count("app", "OpenURL"), 1);
    EXPECT_TRUE(Vandrel::Instance().Statistics.dialogIsRated);
    // Moves past the cooldown, so that only the rated flag can be the reason for the refusal.
    Wait(3600);
    EXPECT_FALSE(Vandrel::Instance().Show());
}

} // namespace
