/*
 * Plays two levels, shuts the game down and starts it again on the same preference file, to check
 * that level, order position and coins carry over and that play goes on from there.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/services/PrefManager.h"
#include "platform/input/Input.h"
#include "tests/game/support/GameWorld.h"

using game_testing::GameWorld;
using KUVO::PrefManager;

namespace {

TEST(Progress, SurvivesARestartOnTheSameStore) {
    // The process id keeps parallel runs off each other's file, and a leftover is removed so that
    // the first launch starts empty.
    auto file = std::filesystem::temp_directory_path() / ("progress-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    const std::vector<game_testing::LevelEntry> levels = {{"A"}, {"B", 2}, {"C"}};
    int coins = 0;
    {
        testing_support::TestWorld world;
        // Opened before the game is built, so that its counters come from this file.
        platform::PlayerPrefs::Open(file);
        GameWorld game(world);
        game.Start(levels);
        for (int i = 0; i < 2; ++i) {
            game.FinishLevel();
            game.ClaimAndContinue();
        }
        coins = PrefManager::money();
        EXPECT_GT(coins, 0);
        platform::Engine::Quit();
    }
    testing_support::TestWorld world;
    platform::PlayerPrefs::Open(file);
    GameWorld game(world);
    game.Start(levels);
    // Two wins lead to index 2, the third level.
    EXPECT_EQ(GameWorld::Manager().RunningLevel()->sceneInfo, "C");
    EXPECT_EQ(PrefManager::gameLevel(), 3);
    EXPECT_EQ(PrefManager::money(), coins);
    EXPECT_TRUE(GameWorld::Shown(GameWorld::Ui()._ingame.TaptoStartButton)) << "a new launch waits for the tap";
    game.FinishLevel();
    game.ClaimAndContinue();
    EXPECT_EQ(PrefManager::gameLevel(), 4);
    EXPECT_GT(PrefManager::money(), coins);
    // The store is closed before its file is deleted.
    platform::PlayerPrefs::Close();
    std::filesystem::remove(file);
}

} // namespace
