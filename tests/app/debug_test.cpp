/*
 * Runs the binary's debug command and checks its listing and its answers to bad values. Each test
 * works in its own scratch folder, and the output is compared by whole lines, so type, value,
 * range and read-only mark must all match.
 */
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A whole-line match keeps an expected "int = 1" from passing on "int = 10".
bool Has(const std::string& text, const std::string& line) {
    const auto lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class DebugCommandTest : public app_testing::ScratchTest {
protected:
    // The base class is built first, so dir is ready here.
    std::string data = "--fresh --data " + (dir / "data").string();
    // This name hides the free function inside the tests, which is why the call is qualified.
    app_testing::Run Beautycare(const std::string& args) { return app_testing::Beautycare(args, dir); }
};

TEST_F(DebugCommandTest, ListsTheFrameworksAndTheGamesOptionsWithTypeValueRangeAndReadOnlyMark) {
    // Money is given without its group and must show up as Currency/Money with the new value.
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
    auto info = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("Game/LevelInfo  text = "); });
    // ASSERT ends the test here, before the iterator is dereferenced below.
    ASSERT_NE(info, lines.end());
    EXPECT_TRUE(info->ends_with("  read only")) << *info;
}

TEST_F(DebugCommandTest, RemoteOptionsComeWithTheirActionAndBadValuesExitTwo) {
    // The action that adds the remote options comes first, then a value for one of them;
    // isAdsEnabled is not set and shows its default.
    auto run =
        Beautycare("debug --list " + data + " --debug AddRemoteConfigSettings --debug LevelsBeforeNoInternetPopup=3");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.out, "RemoteConfigOptions/LevelsBeforeNoInternetPopup  int = 3"));
    EXPECT_TRUE(Has(run.out, "RemoteConfigOptions/isAdsEnabled  bool = true"));

    // 0 lies just below the range's lower end. The message must quote the argument as typed and
    // also name the option in full.
    auto bad = Beautycare("debug --list " + data + " --debug Level=0");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Has(bad.err, "beautycare: --debug Level=0: debug option \"Game/Level\" takes 1 to 2147483647, not 0"));
    EXPECT_EQ(Beautycare("debug --list " + data + " --debug NoSuchOption").status, 2);
}

} // namespace
