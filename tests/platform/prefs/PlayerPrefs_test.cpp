/*
 * Exercises the static preference store through its public calls, using real SQLite files in a
 * temporary folder, and inspects or locks those files through a second connection. The store is
 * process-wide state, so the fixture closes it before and after the test body and deletes the
 * folder at the end. The tests move from typed values in memory to reopening files, failed opens
 * and failed writes. The last one kills a writing child process and checks from the parent that
 * the writes it had reported are still in the file.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// A second, independent connection to a store file, to look at or lock it from outside PlayerPrefs.
class Connection {
public:
    // sqlite3_open normally hands back a handle even when opening fails, so the destructor closes
    // it in both cases.
    explicit Connection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~Connection() { sqlite3_close(db_); }
    // The class owns a raw handle; a copy would make two destructors close the same one.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string Query(const char* sql) {
        std::string result;
        // The callback runs once per row and overwrites the result, so the first column of the
        // last row is what remains. A NULL value or a query with no rows gives an empty string.
        sqlite3_exec(
            db_, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                // Zero tells SQLite to go on to the next row; another value would abort the query.
                return 0;
            },
            &result, nullptr);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

// Binary mode keeps the bytes exact for the before and after comparison. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Turns the outcome of Open into text: the PrefsError message, or an empty string when Open
// succeeds. Other exception types pass through and fail the test.
std::string OpenError(const std::filesystem::path& file) {
    try {
        PlayerPrefs::Open(file);
    } catch (const PrefsError& e) {
        return e.what();
    }
    return "";
}

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        // Close comes before the folder is removed, so the store does not keep a deleted file
        // open.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // The process id keeps test processes running at the same time apart. Tests within one process
    // share this path, which is why TearDown has to remove it.
    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("prefs_test_" + std::to_string(getpid()));
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAndMissingOnesGiveTheDefault) {
    // No file has been opened since SetUp closed the store, so this covers use of the setters and
    // getters without one.
    PlayerPrefs::SetInt("coins", 250);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("name", "Mia");

    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 250);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Mia");

    // A key that exists with another type counts as missing: the getter returns the caller's
    // default and does not convert, so the int 250 is not read as 250.0.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 9.f), 9.f);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.f);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));

    // Setting an existing key replaces its type along with its value, so the int read now falls
    // back to -1.
    PlayerPrefs::SetString("coins", "many");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key must pass quietly; an exception here would fail the test.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, ReopenedFileHoldsEveryWriteInWalMode) {
    // Neither "new" nor "folder" exists yet, so Open has to create both.
    const auto file = dir_ / "new" / "folder" / "prefs.db";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("coins", -7);
    // 0.1f has no exact binary form, yet the check after reopening is for equality, so the stored
    // number must keep the full float precision.
    PlayerPrefs::SetFloat("volume", 0.1f);
    // The explicit length 3 keeps the embedded zero byte; building the string from the literal
    // alone would stop after "a".
    PlayerPrefs::SetString("name", std::string("a\0b", 3));
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), std::string("a\0b", 3));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // WAL mode is recorded in the database file itself, so an unrelated connection can see it.
    EXPECT_EQ(Connection(file).Query("PRAGMA journal_mode"), "wal");

    // Unlike the writes above, this deletion is followed by Close without Save and must still
    // reach the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
}

TEST_F(PlayerPrefsTest, InMemoryStoreLeavesTheFileAlone) {
    const auto file = dir_ / "prefs.db";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("saved", 1);

    // Switching stores without a Close in between must hide the file's keys, and later writes must
    // not reach the file.
    PlayerPrefs::OpenInMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("saved"));
    PlayerPrefs::SetInt("scratch", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("scratch"), 2);

    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("scratch"));
}

TEST_F(PlayerPrefsTest, OpenErrorsNameThePathAndLeaveTheFileIntact) {
    // A regular file stands where a folder is needed, so creating "sub" beneath it fails.
    std::ofstream(dir_ / "plain-file") << "x";
    std::ofstream(dir_ / "text.db") << std::string(2000, 'x');
    {
        // The inner scope closes this connection before the file's bytes are read for comparison.
        Connection foreign(dir_ / "foreign.db");
        foreign.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER, extra); INSERT INTO prefs VALUES('a', 1, 2)");
    }
    std::ofstream(dir_ / "untyped.db");
    {
        Connection untyped(dir_ / "untyped.db");
        // The value column has no declared type, so the blob x'00' is stored as it is. This table
        // gets past the shape check, and Open then rejects it for the row's value.
        untyped.Exec(
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL); INSERT INTO prefs VALUES('a', x'00')");
    }
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {dir_ / "plain-file" / "sub" / "prefs.db", "cannot create folder"},
        {dir_, "unable to open database file"},
        {dir_ / "text.db", "file is not a database"},
        {dir_ / "foreign.db", "table prefs has the wrong shape"},
        {dir_ / "untyped.db", "bad value for key a"},
    };
    // A failed Open keeps the store that was in use.
    PlayerPrefs::SetInt("kept", 1);
    for (const auto& c : cases) {
        // Two of the cases, the folder itself and the path below plain-file, have no bytes to
        // compare.
        const bool isFile = std::filesystem::is_regular_file(c.file);
        const std::string before = isFile ? ReadBytes(c.file) : "";
        const std::string error = OpenError(c.file);
        // Position 0 means the message starts with this prefix, so the path is named before the
        // reason.
        EXPECT_EQ(error.find("cannot open preference store " + c.file.string() + ": "), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        if (isFile) {
            EXPECT_TRUE(ReadBytes(c.file) == before) << "changed " << c.file;
        }
        EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    }
}

TEST_F(PlayerPrefsTest, FailedWriteThrowsAndChangesNothing) {
    const auto file = dir_ / "prefs.db";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetInt("coins", 5);

    Connection other(file);
    // BEGIN IMMEDIATE takes the write lock at once, so the store's own writes fail until the
    // ROLLBACK below.
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    try {
        PlayerPrefs::SetInt("coins", 6);
        ADD_FAILURE() << "write under a held lock reported success";
    } catch (const PrefsError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot write preference store " + file.string() + ": database is locked");
    }
    EXPECT_THROW(PlayerPrefs::DeleteKey("coins"), PrefsError);
    EXPECT_THROW(PlayerPrefs::DeleteAll(), PrefsError);
    // The value in use must still be 5, not the 6 from the refused write.
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    ASSERT_TRUE(other.Exec("ROLLBACK"));

    // Reopening reads the value back from the file, which shows that the failed calls left nothing
    // there either.
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

TEST_F(PlayerPrefsTest, KilledWriterLosesNoCompletedSet) {
    const auto file = dir_ / "prefs.db";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // SetUp closed the store before this fork, so no SQLite connection is carried into the child.
    // The parent opens the file only once the child has been reaped.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(fds[0]);
        try {
            PlayerPrefs::Open(file);
            for (int i = 0;; ++i) {
                PlayerPrefs::SetInt("key" + std::to_string(i), i);
                // The index is sent only after SetInt has returned, so a number in the pipe stands
                // for a completed write. An int is far below the pipe's atomic write size and
                // cannot arrive split.
                if (write(fds[1], &i, sizeof i) != sizeof i) {
                    _exit(1);
                }
            }
        } catch (...) {
            // _exit ends the child without running the test framework's remaining code a second
            // time.
            _exit(2);
        }
    }
    // The parent must drop its own write end, otherwise the reads after the kill would wait
    // forever instead of reaching end of file.
    close(fds[1]);
    int last = -1;
    int reported;
    while (last < 200 && read(fds[0], &reported, sizeof reported) == sizeof reported) {
        last = reported;
    }
    kill(child, SIGKILL);
    // Sets reported between reaching the count and the kill returned too.
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) {
        last = reported;
    }
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by SIGKILL proves the child was still writing; exit status 1 or 2 would mean its pipe
    // write or the store had failed first.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended by itself, status " << status;

    PlayerPrefs::Open(file);
    // Checks keys 0 to last. A further key may exist if the kill fell between a set and its
    // report, and that is allowed.
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(PlayerPrefs::GetInt("key" + std::to_string(i), -1), i) << "lost key" << i << " of " << last;
    }
    // The store must accept new writes after the crash, not just read back old ones.
    PlayerPrefs::SetInt("after", 1);
    EXPECT_EQ(Connection(file).Query("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace platform
