#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/LevelFamilies.h"
#include "game/services/PrefManager.h"
#include "platform/base/Time.h"
#include "tests/game/support/LevelGame.h"

namespace levels_testing {

// The families of the level table, as test parameters.
inline std::vector<std::string> FamilyNames() {
    std::vector<std::string> names;
    for (const auto& family : autoplay::LevelFamilies::All())
        names.push_back(family.prefabName);
    return names;
}

// Runs the first level of `game` (already played by a player) until it is won and the next level has started,
// calling `eachFrame` after every frame until then, and checks the win: exactly `stages` stage ends counted by the
// core, one start and one end report per stage in order (each stage's pair under its own level id), no error line.
// Limits are in unscaled seconds; returns the game time from the call to the win.
inline double ExpectWon(testing_support::TestWorld& world, game_testing::LevelGame& game, int stages, double limit,
                        double afterWin, const std::function<void()>& eachFrame) {
    const auto& reports = game.analytics->reports;
    auto ofFirstLevel = [&] {
        std::vector<game_testing::RecordingAnalytics::Report> first;
        for (const auto& report : reports)
            if (report.level == reports.front().level)
                first.push_back(report);
        return first;
    };
    auto ends = [&] {
        auto first = ofFirstLevel();
        return std::count_if(first.begin(), first.end(), [](const auto& r) { return !r.started; });
    };
    // The core's count of the level's stage ends, at its highest before the next level starts it again.
    int completions = 0;
    auto frame = [&] {
        completions = std::max(completions, game.game.StageCompletions());
        eachFrame();
    };
    const double begin = platform::Time::time;
    bool won = world.RunUntil(
        [&] {
            frame();
            return !reports.empty() && ends() >= stages;
        },
        limit);
    const double wonIn = platform::Time::time - begin;
    EXPECT_TRUE(won) << "the level is not won; stage ends reported: " << (reports.empty() ? 0 : ends()) << " of "
                     << stages;
    if (!won)
        return wonIn;
    // Past the win, until the next level has started: a stage reported twice would show here.
    EXPECT_TRUE(world.RunUntil(
        [&] {
            if (reports.back().level != reports.front().level)
                return KUVO::PrefManager::gameLevel() == 2;
            frame();
            return false;
        },
        afterWin))
        << "the core does not go on to the next level";
    EXPECT_EQ(completions, stages) << "stage ends the core counted";
    auto first = ofFirstLevel();
    EXPECT_EQ(first.size(), 2u * static_cast<unsigned>(stages)) << "one start and one end report per stage";
    for (int stage = 0; stage < stages && 2u * stage + 1 < first.size(); ++stage) {
        const auto& start = first[2 * stage];
        const auto& end = first[2 * stage + 1];
        EXPECT_TRUE(start.started && !end.started) << "stage " << stage;
        EXPECT_EQ(start.levelId, end.levelId) << "stage " << stage;
        if (stage > 0) {
            EXPECT_NE(start.levelId, first[2 * stage - 2].levelId) << "stage " << stage;
        }
    }
    for (const auto& line : world.log.Lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    return wonIn;
}

} // namespace levels_testing
