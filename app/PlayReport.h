#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace app {

// What `beautycare play` prints while the game plays: one line per stage start, per upgrade bought and per level
// won, each with the level's number, title and prefab, watched from the outside after every frame. A level counts
// as won once the game has moved on from it (its progress is stored by then: a run stops at the first write that
// fails); VIP levels are played on top of the wanted levels and do not count.
class PlayReport {
public:
    explicit PlayReport(std::ostream& out) : out_(out) { Subscribe(); }
    ~PlayReport();
    PlayReport(const PlayReport&) = delete;
    PlayReport& operator=(const PlayReport&) = delete;

    // After each frame.
    void Frame();
    // Runs before each stage line, so that what happened before the stage started is printed before it.
    void BeforeStageLine(std::function<void()> hook) { beforeStageLine_ = std::move(hook); }
    // Prints the won line of a level the game has moved on from, if it is not printed yet.
    void CountWin();
    // No more lines once the wanted levels are won; the run ends when the game has moved on from the last.
    void StopAfter(int wins) { wantedWins_ = wins; }
    // A taken VIP level is played to its end first.
    bool Done() const;
    int wins() const { return wins_; }
    // Changes whenever a stage starts or ends.
    long progress() const { return progress_; }
    // Seconds with one decimal.
    static std::string Seconds(double t);

private:
    // Listens to the stage starts from the moment the game scene runs.
    void Subscribe();
    void StageStarted();
    // A line for each upgrade level bought since the last frame.
    void Upgrades();
    std::string Level() const;

    std::ostream& out_;
    std::function<void()> beforeStageLine_;
    bool subscribed_ = false;
    long long handle_ = 0;
    bool winShown_ = false;
    bool winPending_ = false;
    std::string wonLevel_;
    bool wonVip_ = false;
    double wonAt_ = 0;
    int wins_ = 0;
    int wantedWins_ = 0;
    int stageIndex_ = -1;
    long levelObject_ = 0;
    long levelWonLast_ = 0;
    long progress_ = 0;
    int upgrades_[2] = {-1, -1};
};

} // namespace app
