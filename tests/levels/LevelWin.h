#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/LevelFamilies.h"
#include "game/services/PrefManager.h"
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
// core, one start and one end report per stage in order, no error line. Limits are in unscaled seconds.
inline void ExpectWon(testing_support::TestWorld& world, game_testing::LevelGame& game, int stages, double limit,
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
    int completions = 0;
    auto frame = [&] {
        completions = std::max(completions, game.game.StageCompletions());
        eachFrame();
    };
    ASSERT_TRUE(world.RunUntil(
        [&] {
            frame();
            return !reports.empty() && ends() >= stages;
        },
        limit))
        << "the level is not won; stage ends reported: " << (reports.empty() ? 0 : ends()) << " of " << stages;
    ASSERT_TRUE(world.RunUntil(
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
    ASSERT_EQ(first.size(), 2u * static_cast<unsigned>(stages)) << "one start and one end report per stage";
    for (int stage = 0; stage < stages; ++stage)
        EXPECT_TRUE(first[2 * stage].started && !first[2 * stage + 1].started) << "stage " << stage;
    for (const auto& line : world.log.Lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

} // namespace levels_testing
