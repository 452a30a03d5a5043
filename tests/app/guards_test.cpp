/*
 * Puts whole runs of the binary into trouble and checks that each ends, or carries on, in the
 * promised way: a full disk, a data folder in use, stop signals, long ads, slow or stuck games, a
 * halted start-up and a log that cannot be written. Most tests use the shared helper, which
 * returns only when the run is over. The two that must act on a run in progress fork and exec the
 * binary themselves, and read its stdout through a pipe to know when to act.
 */
#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace {

using app_testing::Beautycare;
using app_testing::Count;
namespace fs = std::filesystem;

class Guards : public app_testing::ScratchTest {
protected:
    // Only the path: a test that places files in it beforehand has to create the folder itself.
    fs::path data = dir / "data";
};

TEST_F(Guards, AFullDiskStopsTheRunAtOnceAndNoUnstoredLevelCountsAsWon) {
    // The cap is 153600 bytes for each file the run writes, its captured stdout included. The
    // helper ignores SIGXFSZ, so passing the cap makes the write fail instead of killing the
    // process.
    auto full = Beautycare("play --levels 20 --data " + data.string(), dir, 150 * 1024);
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write preference store " + (data / "prefs.db").string()), std::string::npos)
        << full.err;
    // The failed write must end the run itself, not leave it standing until the stall check
    // reports it.
    EXPECT_EQ(full.err.find("no stage started"), std::string::npos);
    const int won = Count(full.out, " won at ");
    EXPECT_LT(won, 20);

    // The same folder without a cap and without --fresh, so the run resumes from what was stored.
    // If the first run printed 4 wins, this one must start at level 5; a win printed but not
    // stored would make it start lower. The newline and the quote around the number tie the match
    // to the start of a level line.
    auto next = Beautycare("play --levels 1 --data " + data.string(), dir);
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.out.find("\nlevel " + std::to_string(won + 1) + " \""), std::string::npos)
        << "the first run printed " << won << " wins\n"
        << next.out;
}

TEST_F(Guards, ASecondRunOnAFolderInUseStopsAtOnce) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const std::string binary = BEAUTYCARE_BINARY, folder = data.string();
    // Executed directly and not through a shell, so the pid is that of the run itself and the
    // signal below reaches it.
    pid_t first = fork();
    if (first == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(binary.c_str(), binary.c_str(), "play", "--levels", "1000", "--data", folder.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if exec fails; _exit leaves without running the test program's own exit
        // handlers in the child.
        _exit(127);
    }
    // The parent must drop its write end, or the read below would wait forever if the child died
    // without printing.
    close(pipeEnds[1]);
    char some;
    // Blocks until the first run prints something, which serves as the sign that it is up; no
    // sleep is needed.
    ASSERT_EQ(read(pipeEnds[0], &some, 1), 1) << "the first run has started";
    auto second = Beautycare("play --levels 1 --data " + folder, dir);
    // The second run has already finished by now. Waiting for the first to end before the last run
    // below matters, as its folder is free only once it is gone.
    kill(first, SIGTERM);
    waitpid(first, nullptr, 0);
    close(pipeEnds[0]);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.err.find("data folder " + data.string() + " is in use by another run"), std::string::npos)
        << second.err;
    EXPECT_EQ(Count(second.err, "\n"), 1) << second.err;
    EXPECT_EQ(Beautycare("play --levels 1 --data " + data.string(), dir).status, 0) << "free again once it ended";
}

TEST_F(Guards, AStopSignalEndsTheRunCleanlyWithItsLastLine) {
    const std::string binary = BEAUTYCARE_BINARY, folder = data.string();
    // Both signals use the same folder, so the second pass continues from the progress of the
    // first.
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t run = fork();
        if (run == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            freopen("/dev/null", "w", stderr);
            execl(binary.c_str(), binary.c_str(), "play", "--levels", "1000", "--data", folder.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string out;
        char chunk[4096];
        bool signalled = false;
        // Reads until the run closes its end of the pipe, which happens when it exits. Draining it
        // also keeps the run from blocking on a full pipe. The signal is sent once, after the
        // first win.
        for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
            out.append(chunk, static_cast<std::size_t>(n));
            // Searches all output so far, since the text may be split between two reads.
            if (!signalled && out.find(" won at ") != std::string::npos) {
                kill(run, signal);
                signalled = true;
            }
        }
        close(pipeEnds[0]);
        int status = 0;
        waitpid(run, &status, 0);
        // The run has to catch the signal and exit by itself; death by the signal would fail here.
        // The expected status is then 130 for SIGINT (2) and 143 for SIGTERM (15).
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n');
        // Starts the search before the final newline to find the one that ends the previous line.
        // For "a\nwon 3\n", 8 characters long, it searches back from 6, finds 1 and takes the text
        // from 2. With a single line, npos + 1 is 0 and the whole output is taken.
        const auto last = out.substr(out.rfind('\n', out.size() - 2) + 1);
        EXPECT_EQ(last.rfind("won ", 0), 0u) << last;
        // The signal came after a win, so the closing count cannot be zero.
        EXPECT_EQ(last.find("won 0 levels"), std::string::npos) << last;
    }
}

TEST_F(Guards, ATenMinuteAdIsNoStallButAGameThatStandsStillIs) {
    // 600 s is five times the 120 s stall limit that the second half of this test expects in the
    // error.
    std::ofstream(dir / "ads.json") << R"({"ads": {"duration": 600}})";
    auto ads = Beautycare("play --levels 2 --data " + data.string() + " --services " + (dir / "ads.json").string() +
                              " --events " + (dir / "events.jsonl").string(),
                          dir);
    EXPECT_EQ(ads.status, 0) << ads.err;
    // Shows that an ad really came up; without one the run would pass while proving nothing.
    EXPECT_NE(app_testing::Read(dir / "events.jsonl").find("OnInterstitialDisplayed"), std::string::npos);

    // Offline with no play allowed offline: the no-internet screen stays, and nothing progresses.
    auto content = app_testing::CopyContent(dir / "content");
    auto settings = app_testing::ReadJson(content / "settings" / "ZorvFrameworkSettings.json");
    settings["canPlayWithNoInternet"] = false;
    app_testing::WriteJson(content / "settings" / "ZorvFrameworkSettings.json", settings);
    auto stuck = Beautycare("play --offline --fresh --data " + data.string() + " --content " + content.string(), dir);
    EXPECT_EQ(stuck.status, 1);
    EXPECT_NE(stuck.err.find("no stage started or ended for 120 s"), std::string::npos) << stuck.err;
    EXPECT_EQ(stuck.out.find("no stage started"), std::string::npos);
}

// At 125 s the stage outlasts the 120 s stall limit, so this run passes only if the limit
// stretches with the time scale.
TEST_F(Guards, ASlowedGameIsGivenAsLongBeforeItCountsAsStalled) {
    // Mascara's last stage takes about 12.5 s of game time: 125 s of frames at a tenth of the pace.
    auto run = Beautycare("play --levels 1 --fresh --data " + data.string() +
                              " --debug Level=6 --debug LoadScene --debug TimeScale=0.1",
                          dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"Mascara\" (ADM10) won at"), std::string::npos) << run.out;
}

TEST_F(Guards, StartUpHaltedIsAnErrorLineOnStderr) {
    // The version's first number does not fit in 32 bits, so the comparison has to cope with
    // oversized parts as well.
    std::ofstream(dir / "remote.json") << R"({"latestAppVersion": "999999999999.1"})";
    auto run = Beautycare("play --data " + data.string() + " --remote " + (dir / "remote.json").string(), dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("start-up halted: an update of the app is required"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("halted"), std::string::npos);
}

TEST_F(Guards, TheLogNamesEachRunRollsOverAtItsCapAndIsNeverNeeded) {
    fs::create_directories(data);
    const auto log = data / "beautycare.log";
    // Fills the log to 1048557 bytes, 19 short of 1 MiB, so the first line of the next run no
    // longer fits.
    std::ofstream(log) << std::string(1024 * 1024 - 20, 'x') << '\n';
    auto run = Beautycare("play --levels 1 --seed 7 --data " + data.string(), dir);
    EXPECT_EQ(run.status, 0) << run.err;
    // The old log is moved aside whole: its size is unchanged, and the new file begins with this
    // run's first line.
    EXPECT_EQ(fs::file_size(data / "beautycare.log.1"), 1024u * 1024u - 19u);
    auto text = app_testing::Read(log);
    EXPECT_EQ(text.rfind("run started ", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.substr(0, text.find('\n')).find("; version 1.0.0; seed 7"), std::string::npos);
    EXPECT_LE(fs::file_size(log), 1024u * 1024u);

    fs::remove_all(data);
    // A folder in the log's place cannot be opened as a file, whatever the user's rights;
    // permission bits would not stop root. The run must still succeed, with one warning.
    fs::create_directories(log);
    auto unwritable = Beautycare("play --levels 1 --data " + data.string(), dir);
    EXPECT_EQ(unwritable.status, 0) << unwritable.err;
    EXPECT_EQ(Count(unwritable.err, "cannot write the log file " + log.string()), 1) << unwritable.err;
}

} // namespace
