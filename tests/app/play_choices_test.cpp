#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Run {
    int status;
    std::string output;
};

// Runs the beautycare binary with the arguments; stdout and stderr together.
Run Beautycare(const std::string& args) {
    std::string command = std::string(BEAUTYCARE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), n);
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class PlayChoicesTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("play-choices-test-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string data = " --fresh --levels 1 --data " + (dir / "data").string();
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PlayChoicesTest, TheStartScreensUpgradeIsBoughtWithDebugMoneyAndShownInTheOutput) {
    auto run = Beautycare("play --choices claim --debug Money=500" + data);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("\nupgrade 1 bought: level 2 at "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("s; coins 450\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("upgrade 2 bought"), std::string::npos) << "one upgrade on a start screen";

    auto skipped = Beautycare("play --choices claim,upgrades=skip --debug Money=500" + data);
    EXPECT_EQ(skipped.status, 0) << skipped.output;
    EXPECT_EQ(skipped.output.find("bought"), std::string::npos) << skipped.output;

    EXPECT_EQ(Beautycare("play --choices claim,upgrades=never" + data).status, 2);
}

} // namespace
