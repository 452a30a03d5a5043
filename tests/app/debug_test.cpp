/*
 * Runs the beautycare binary with debug options and checks its printed lines and exit status. Each
 * run goes through the shared shell helper, which captures stdout and stderr in the test's scratch
 * folder; the tests then split stdout into lines and match whole lines, prefixes or the order of
 * lines. One fixture covers the option listing, the other real play. Both start from a fresh data
 * folder inside the scratch folder, so no saved progress leaks into the expected values.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace {

// A final newline adds no empty last entry: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Compares whole lines, so an expected "int = 50" is not satisfied by "int = 500", nor by a line
// with a range after the value.
bool Has(const std::string& text, const std::string& line) {
    const auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DebugCommandTest : public app_testing::ScratchTest {
protected:
    // Can use dir in its initialiser because base class members are built first.
    std::string data = "--fresh --data " + (dir / "data").string();
    app_testing::Run Beautycare(const std::string& args) { return app_testing::Beautycare(args, dir); }
};

TEST_F(DebugCommandTest, ListsTheFrameworksAndTheGamesOptionsWithTypeValueRangeAndReadOnlyMark) {
    // Money is set by its short name while the listing shows it under its group; the other
    // expected values have no override.
    auto run = Beautycare("debug --list " + data + " --debug Money=500");
    EXPECT_EQ(run.status, 0);
    for (const char* line : {
             "Ads/IsRewardedSkipped  bool = false",
             "Ads/ShowMediationDebugger  action",
             "Show InstanceId/ShowInstanceIdPopup  action",
             "Game/characterOverrideIndex  int = 0  (0 to 3)",
             "Game/TimeScale  float = 1  (0.1 to 10)",
             "Game/Level  int = 1  (1 to 2147483647)",
             "Game/LevelID  int = 0  read only",
             "Currency/Money  int = 500  (0 to 2147483647)",
             "Save/ClearSaves  action",
         })
        EXPECT_TRUE(Has(run.out, line)) << line;
    // The title of the catalogue's first level, whichever it is.
    const auto lines = Lines(run.out);
    // Only the start and the end of this line are fixed, so the test survives a reordering of the
    // catalogue.
    auto info = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Game/LevelInfo  text = "); });
    // Must stop the test here: the next line dereferences the iterator.
    ASSERT_NE(info, lines.end());
    EXPECT_TRUE(info->ends_with("  read only")) << *info;
}

TEST_F(DebugCommandTest, RemoteOptionsComeWithTheirActionAndBadValuesExitTwo) {
    // The action comes before the option it adds. One remote option is set and one left alone, to
    // show that the action brings in the whole group and not just the option named.
    auto run =
        Beautycare("debug --list " + data + " --debug AddRemoteConfigSettings --debug LevelsBeforeNoInternetPopup=3");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.out, "RemoteConfigOptions/LevelsBeforeNoInternetPopup  int = 3"));
    EXPECT_TRUE(Has(run.out, "RemoteConfigOptions/isAdsEnabled  bool = true"));

    // Zero is one below the lowest level. The message repeats the argument as typed, then gives
    // the option's full name and range.
    auto bad = Beautycare("debug --list " + data + " --debug Level=0");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Has(bad.err, "beautycare: --debug Level=0: debug option \"Game/Level\" takes 1 to 2147483647, not 0"));
    EXPECT_EQ(Beautycare("debug --list " + data + " --debug NoSuchOption").status, 2);
}

} // namespace

namespace {

// Shares Lines and Has with the tests above, since unnamed namespaces in one source file are the
// same namespace.
class DebugPlayTest : public app_testing::ScratchTest {
protected:
    std::string data = "--fresh --data " + (dir / "data").string();
    app_testing::Run Beautycare(const std::string& args) { return app_testing::Beautycare(args, dir); }
};

// Returns lines.size() when no line starts with the text, so compare the result with the size
// before using it as an index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
    return static_cast<std::size_t>(it - lines.begin());
}

TEST_F(DebugPlayTest, ALevelTheOptionsStartIsReportedAndTheLinesFollowTheEvents) {
    auto run = Beautycare("play --levels 3 " + data + " --choices claim --debug LoadScene");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    auto loaded = IndexOf(lines, "start-up finished");
    // Covers both a missing start-up line and one with nothing after it; either way lines[loaded +
    // 1] would be out of range.
    ASSERT_LT(loaded + 1, lines.size());
    EXPECT_TRUE(lines[loaded + 1].starts_with("level 1 ")) << lines[loaded + 1];
    EXPECT_NE(lines[loaded + 1].find(" stage 1/"), std::string::npos) << lines[loaded + 1];

    // The offer before level 3 is answered before level 3's first stage starts.
    auto offer = IndexOf(lines, "VIP offer ");
    // The space after the number keeps "level 3" from matching a level such as 30.
    auto level3 = IndexOf(lines, "level 3 ");
    ASSERT_LT(offer, lines.size()) << run.out;
    EXPECT_LT(IndexOf(lines, "level 2 \""), offer);
    EXPECT_TRUE(lines[offer - 1].find(" won at ") != std::string::npos) << lines[offer - 1];
    // Nothing may be printed between the offer and level 3; the line before the offer must be a
    // win.
    EXPECT_EQ(offer + 1, level3) << run.out;
}

TEST_F(DebugPlayTest, MaterialIndexBeyondTheAuthoredEntriesIsBadUsage) {
    auto list = Beautycare("debug --list " + data);
    EXPECT_TRUE(Has(list.out, "Materials/MaterialIndex  int = 0  (0 to 1)")) << list.out;
    // With two entries the valid indices are 0 and 1, so 2 is the first value refused, and the run
    // below shows that 1 still plays.
    auto run = Beautycare("play --levels 1 " + data + " --debug MaterialIndex=2");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("takes 0 to 1, not 2"), std::string::npos) << run.err;
    auto last = Beautycare("play --levels 1 " + data + " --debug MaterialIndex=1");
    EXPECT_EQ(last.status, 0) << last.err;
}

} // namespace
