#pragma once

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// Runs of the beautycare binary for the app tests: stdout and stderr apart, optionally with every file the run
// writes capped in size (as a full disk would stop it).
namespace app_testing {

namespace fs = std::filesystem;

struct Run {
    int status;
    std::string out;
    std::string err;
};

inline std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

// `scratch` keeps the two outputs; `fileSizeCap` (bytes, 0 none) is applied to the run alone.
inline Run Beautycare(const std::string& args, const fs::path& scratch, rlim_t fileSizeCap = 0) {
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    const std::string command = std::string(BEAUTYCARE_BINARY) + " " + args;
    pid_t child = fork();
    if (child == 0) {
        if (!freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(127);
        if (fileSizeCap) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{fileSizeCap, fileSizeCap};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
}

// A copy of the authored content to edit.
inline fs::path CopyContent(const fs::path& to) {
    fs::copy(fs::canonical(fs::path(BEAUTYCARE_BINARY).parent_path() / "content"), to, fs::copy_options::recursive);
    return to;
}

inline nlohmann::json ReadJson(const fs::path& p) {
    return nlohmann::json::parse(Read(p));
}
inline void WriteJson(const fs::path& p, const nlohmann::json& j) {
    std::ofstream(p) << j.dump(2);
}

// A scratch folder of the test's own, made before and removed after it.
class ScratchTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   (std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
                    std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

} // namespace app_testing
