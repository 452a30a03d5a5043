#pragma once

#include <ostream>
#include <string>

namespace app {

// What `beautycare play` prints while the game plays: one line per stage start, per upgrade bought and per level
// won, watched from the outside after every frame.
class PlayReport {
public:
    explicit PlayReport(std::ostream& out) : out_(out) {}
    ~PlayReport();
    PlayReport(const PlayReport&) = delete;
    PlayReport& operator=(const PlayReport&) = delete;

    // After each frame.
    void Frame();
    // No more lines once the wanted levels are won; the run ends when the game has moved on from the last.
    void StopAfter(int wins) { wantedWins_ = wins; }
    bool Done() const;
    int wins() const { return wins_; }
    // Game seconds since a stage last started or ended.
    double SinceProgress() const;
    // Game time a run may stand still before it is stopped.
    static constexpr double kStallLimit = 120;

private:
    void StageStarted();
    // A line for each upgrade level bought since the last frame.
    void Upgrades();
    std::string Level() const;

    std::ostream& out_;
    bool subscribed_ = false;
    long long handle_ = 0;
    bool winShown_ = false;
    int wins_ = 0;
    int wantedWins_ = 0;
    int stageIndex_ = -1;
    long levelObject_ = 0;
    long levelWonLast_ = 0;
    double progressAt_ = 0;
    int upgrades_[2] = {-1, -1};
};

} // namespace app
