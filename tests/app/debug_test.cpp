#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Run {
    int status;
    std::vector<std::string> lines;
};

// Runs the beautycare binary with the arguments; the lines of stdout and stderr together.
Run Beautycare(const std::string& args) {
    std::string command = std::string(BEAUTYCARE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    Run run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        run.lines.push_back(line);
    return run;
}

bool Has(const Run& run, const std::string& line) {
    return std::find(run.lines.begin(), run.lines.end(), line) != run.lines.end();
}

class DebugCommandTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("debug-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string data = "--fresh --data " + (dir / "data").string();
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DebugCommandTest, ListsTheFrameworksAndTheGamesOptionsWithTypeValueRangeAndReadOnlyMark) {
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
        EXPECT_TRUE(Has(run, line)) << line;
    // The title of the catalogue's first level, whichever it is.
    auto info = std::find_if(run.lines.begin(), run.lines.end(),
                             [](const std::string& l) { return l.starts_with("Game/LevelInfo  text = "); });
    ASSERT_NE(info, run.lines.end());
    EXPECT_TRUE(info->ends_with("  read only")) << *info;
}

TEST_F(DebugCommandTest, RemoteOptionsComeWithTheirActionAndBadValuesExitTwo) {
    auto run =
        Beautycare("debug --list " + data + " --debug AddRemoteConfigSettings --debug LevelsBeforeNoInternetPopup=3");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run, "RemoteConfigOptions/LevelsBeforeNoInternetPopup  int = 3"));
    EXPECT_TRUE(Has(run, "RemoteConfigOptions/isAdsEnabled  bool = true"));

    auto bad = Beautycare("debug --list " + data + " --debug Level=0");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(Has(bad, "beautycare: --debug Level=0: debug option \"Game/Level\" takes 1 to 2147483647, not 0"));
    EXPECT_EQ(Beautycare("debug --list " + data + " --debug NoSuchOption").status, 2);
}

} // namespace
