/*
 * Runs the app with real command lines, mostly its play command, and judges each run by its exit
 * status, its two output streams and the files it leaves behind. Each test plants its input in the
 * scratch folder dir: a data folder, remote values, a services file or settings. It then passes
 * their full paths as options. Where the order of internal calls matters, the run also writes an
 * events file with one event per line, which the tests search as text or reduce to call names with
 * Calls.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace fs = std::filesystem;

namespace {

using app_testing::Read;

class PlayTest : public app_testing::ScratchTest {
protected:
    app_testing::Run Play(const std::string& args) { return app_testing::Beautycare(args, dir); }
};

// An empty command line is refused just like an unknown option, while asking for help counts as
// success.
TEST_F(PlayTest, BadUsageExitsTwo) {
    EXPECT_EQ(Play("").status, 2);
    EXPECT_EQ(Play("play --no-such-option").status, 2);
    EXPECT_EQ(Play("--help").status, 0);
}

TEST_F(PlayTest, DataFolderThatCannotBeCreatedIsOneLineAndExitOne) {
    std::ofstream(dir / "file") << "x";
    // The parent of the requested folder is a regular file, so creating the folder fails whatever
    // rights the user running the tests has.
    auto run = Play("play --data " + (dir / "file" / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find((dir / "file" / "data").string()), std::string::npos);
    EXPECT_EQ(run.out, "");
    // Counting newlines holds the message to a single line that is also properly ended.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}

TEST_F(PlayTest, CorruptStoreIsReportedAndNeverOverwritten) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.db") << "this is not a database";
    auto run = Play("play --data " + (dir / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("prefs.db"), std::string::npos);
    // The whole content is compared, so replacing the file with a new store would fail here even
    // if the error had been reported.
    EXPECT_EQ(Read(dir / "data" / "prefs.db"), "this is not a database");
}

TEST_F(PlayTest, BadSettingsResourceNamesTheFileAndTheField) {
    fs::create_directories(dir / "content" / "settings");
    std::ofstream(dir / "content" / "settings" / "ZorvFrameworkSettings.json")
        << R"({"interstitialFrequency": "often"})";
    // The content folder holds nothing but this settings file, so the run has to stop on the bad
    // field and not on other content that is absent.
    auto run = Play("play --data " + (dir / "data").string() + " --content " + (dir / "content").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ZorvFrameworkSettings.json"), std::string::npos);
    EXPECT_NE(run.err.find("interstitialFrequency"), std::string::npos);
}

TEST_F(PlayTest, BadServicesFileExitsTwoNamingTheField) {
    std::ofstream(dir / "services.json") << R"({"ads": {"fillRate": "most"}})";
    auto run = Play("play --data " + (dir / "data").string() + " --services " + (dir / "services.json").string());
    // A bad services file gives 2, as bad usage does; a bad settings resource in the content
    // folder gives 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("services.json"), std::string::npos);
    EXPECT_NE(run.err.find("fillRate"), std::string::npos);
}

TEST_F(PlayTest, FreshRemovesTheAppsOwnFilesAndNothingElse) {
    // Remote values activated by an earlier run would apply again offline: here they would force an update.
    fs::create_directories(dir / "data" / "sdk");
    std::ofstream(dir / "data" / "sdk" / "remote_config.json") << R"({"active": {"latestAppVersion": "9.9.9"}})";
    std::ofstream(dir / "data" / "notes.txt") << "mine";
    // Four sessions and a given rating are planted because both differ from what the end of the
    // test expects, so a surviving file would show.
    std::ofstream(dir / "data" / "VandrelStatistics.xml")
        << "<VandrelStatistics><SessionsCount>4</SessionsCount><CustomEventCount>0</CustomEventCount>"
           "<AppInstallAt>1</AppInstallAt><AppLaunchAt>1</AppLaunchAt><DialogShownAt>1</DialogShownAt>"
           "<DialogIsRejected>false</DialogIsRejected><DialogIsRated>true</DialogIsRated>"
           "<ApplicationVersion>1.0.0</ApplicationVersion></VandrelStatistics>";
    // This run without --fresh must come first: its failure proves that the planted remote values
    // do take effect, so the success of the next run on the same folder can be put down to
    // --fresh.
    auto kept = Play("play --offline --levels 1 --data " + (dir / "data").string());
    EXPECT_EQ(kept.status, 1);
    auto fresh = Play("play --fresh --offline --levels 1 --data " + (dir / "data").string());
    EXPECT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(Read(dir / "data" / "notes.txt"), "mine");
    // The rating statistics start again: one session, not rated.
    const auto statistics = Read(dir / "data" / "VandrelStatistics.xml");
    EXPECT_NE(statistics.find("<SessionsCount>1</SessionsCount>"), std::string::npos) << statistics;
    EXPECT_NE(statistics.find("<DialogIsRated>false</DialogIsRated>"), std::string::npos);
}

TEST_F(PlayTest, VideoChoicesWatchTheMultiplierVideoAtEveryWinPanel) {
    auto run = Play("play --fresh --levels 4 --choices video --data " + (dir / "data").string() + " --events " +
                    (dir / "events.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream events(dir / "events.jsonl");
    int multipliers = 0;
    // Both words have to be on the same line, that is in the same event; a rewarded video shown
    // for another purpose is not counted.
    for (std::string line; std::getline(events, line);)
        if (line.find("\"RewardedShown\"") != std::string::npos && line.find("\"MULTIPLIER\"") != std::string::npos)
            ++multipliers;
    // The four levels and the VIP level whose offer the video took on the way.
    const int winPanels = app_testing::Count(run.out, " won at ");
    // The fixed number keeps the next comparison meaningful, as two counts of zero would also be
    // equal.
    EXPECT_EQ(winPanels, 5) << run.out;
    EXPECT_EQ(multipliers, winPanels);
}

TEST_F(PlayTest, AVipLevelTakenAfterTheLastWantedWinIsPlayedBeforeTheRunStops) {
    auto run = Play("play --levels 2 --choices video --data " + (dir / "data").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(": taken at "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nVIP level 3.1 \""), std::string::npos) << run.out;
    const auto won = run.out.rfind(" won at ");
    // Fatal on purpose: with npos as the start, the two searches below would run from the end of
    // the output and compare unrelated lines.
    ASSERT_NE(won, std::string::npos);
    // Searching backwards from the last win, the nearest line break and the nearest VIP line start
    // must be the same position, which means the win stands on the VIP level's own line.
    EXPECT_EQ(run.out.rfind("\nVIP level 3.1 ", won), run.out.rfind("\n", won)) << "the last win is the VIP level's";
    // The VIP win is left out of the total: two levels are reported and level 3 is still next,
    // although the VIP level was won as well.
    EXPECT_NE(run.out.find("\nwon 2 levels; next level 3; "), std::string::npos) << run.out;
}

TEST_F(PlayTest, ANewerRemoteVersionHaltsStartUpUnderTheUpdatePopup) {
    std::ofstream(dir / "remote.json") << R"({"latestAppVersion": "9.9.9"})";
    auto run = Play("play --data " + (dir / "data").string() + " --remote " + (dir / "remote.json").string() +
                    " --events " + (dir / "events.jsonl").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("an update of the app is required"), std::string::npos);
    auto events = Read(dir / "events.jsonl");
    EXPECT_NE(events.find("update_popup"), std::string::npos);
    // The popup has to stop start-up before the ads are installed, so this event must be absent
    // and not merely come later.
    EXPECT_EQ(events.find("ads_service_install"), std::string::npos);
}

// The lines of the events file that come from this source and call, in order.
std::vector<std::string> Calls(const std::string& events, const std::string& source) {
    std::vector<std::string> calls;
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"source\":\"" + source + "\"") != std::string::npos) {
            // The 8 is the length of the searched text "name":" with its quotes, so name points at
            // the first character of the value. For "name":"Background" found at 0, the value
            // starts at 8, its closing quote is at 18, and substr takes 10 characters. This relies
            // on each matching line having a name field, written without a space after the colon.
            auto name = line.find("\"name\":\"") + 8;
            calls.push_back(line.substr(name, line.find('"', name) - name));
        }
    return calls;
}

TEST_F(PlayTest, TheBackgroundSwitchSchedulesAndCancelsAndTheClockPassesTheRatingCooldown) {
    // The notification is due after 600 s and the app stays away for 900 s, so it is displayed
    // during the absence and the return then cancels what is scheduled.
    std::ofstream(dir / "phone.json") << R"({"phone": {"background": [{"at": 25, "for": 900}],
        "notify": [{"title": "Come back", "body": "b", "in": 600}]}})";
    auto run = Play("play --levels 6 --data " + (dir / "data").string() + " --services " +
                    (dir / "phone.json").string() + " --events " + (dir / "events.jsonl").string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("in the background at 25.0 s for 900.0 s\n"), std::string::npos);
    const auto events = Read(dir / "events.jsonl");
    auto phone = Calls(events, "phone");
    EXPECT_EQ(phone, (std::vector<std::string>{"Background", "Foreground"}));
    auto notifications = Calls(events, "sdk.notifications");
    // Calls before the first send are ignored. If nothing was sent, find returns end(), the tail
    // is empty and the comparison fails.
    std::vector<std::string> tail(
        std::find(notifications.begin(), notifications.end(), "SendNotificationWithExplicitId"), notifications.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"SendNotificationWithExplicitId", "Displayed",
                                              "CancelAllScheduledNotifications"}));
    // The first level's prompt, then the fifth chance after it: 900 s later on the phone's clock.
    auto reviews = Calls(events, "sdk.storeReview");
    EXPECT_EQ(std::count(reviews.begin(), reviews.end(), "RequestReviewFlow"), 2);
}

TEST_F(PlayTest, AShownRatingPromptTakesTheLevelEndInterstitialsPlace) {
    auto count = [](const std::vector<std::string>& calls, const char* name) {
        return std::count(calls.begin(), calls.end(), name);
    };
    // The two runs use separate data folders, so the rating state saved by the first cannot
    // influence the second.
    auto rated =
        Play("play --levels 1 --data " + (dir / "rated").string() + " --events " + (dir / "rated.jsonl").string());
    EXPECT_EQ(rated.status, 0) << rated.err;
    const auto events = Read(dir / "rated.jsonl");
    EXPECT_EQ(count(Calls(events, "sdk.storeReview"), "RequestReviewFlow"), 1);
    EXPECT_EQ(count(Calls(events, "ads"), "InterstitialShown"), 0);

    // The flag is given as the string "false", not as a JSON boolean. It is the only planted
    // difference between the runs, so the swap from prompt to interstitial comes from it.
    std::ofstream(dir / "remote.json") << R"({"IsAppRaterEnabled": "false"})";
    auto plain = Play("play --levels 1 --data " + (dir / "plain").string() + " --remote " +
                      (dir / "remote.json").string() + " --events " + (dir / "plain.jsonl").string());
    EXPECT_EQ(plain.status, 0) << plain.err;
    const auto without = Read(dir / "plain.jsonl");
    EXPECT_EQ(count(Calls(without, "sdk.storeReview"), "RequestReviewFlow"), 0);
    EXPECT_EQ(count(Calls(without, "ads"), "InterstitialShown"), 1);
}

} // namespace
