/*
 * Checks that ReplaceFile swaps a file's text in full or leaves everything as it was, using real
 * files in a temporary folder of its own. Tests write files, call ReplaceFile, then compare both
 * the contents and the sorted list of names, so a leftover temporary file would show up.
 */
#include "platform/data/ReplaceFile.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const char* name, const std::string& text) {
        const fs::path file = dir_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text can be read once Write returns.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every name in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no set order, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path dir_ = fs::temp_directory_path() / ("replace-file-test-" + std::to_string(::getpid()));
};

TEST_F(ReplaceFileTest, WritesThroughALinkKeepsPermissionsAndTouchesNoOtherName) {
    const auto real = Write("real.json", "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("real.json", dir_ / "link.json");
    // A neighbour with a likely temporary name: a replacement that went through this fixed name
    // would destroy it.
    Write("link.json.tmp", "a user's file");

    ReplaceFile(dir_ / "link.json", "new");

    EXPECT_TRUE(fs::is_symlink(dir_ / "link.json"));
    EXPECT_EQ(Read(real), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Read(dir_ / "link.json.tmp"), "a user's file");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.json", "link.json.tmp", "real.json"}));
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileAloneAndNothingBehind) {
    fs::create_directories(dir_ / "folder.json");
    try {
        ReplaceFile(dir_ / "folder.json", "new");
        FAIL() << "a folder was replaced";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("folder.json: cannot be written: Is a directory"), std::string::npos)
            << e.what();
    }

    const auto file = Write("settings.json", "old");
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error that ReplaceFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    // Lowers just the soft limit, to 2 bytes. The hard limit stays, so the old value can be put
    // back below.
    rlimit cap{2, was.rlim_max};
    setrlimit(RLIMIT_FSIZE, &cap);
    EXPECT_THROW(ReplaceFile(file, "a longer text than the cap allows"), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &was);

    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.json", "settings.json"}));
    EXPECT_THROW(ReplaceFile(dir_ / "missing" / "a.json", "x"), std::runtime_error);
    EXPECT_THROW(ReplaceFile("/dev/null", "x"), std::runtime_error);
}

} // namespace
} // namespace platform
