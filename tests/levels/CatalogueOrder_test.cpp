/*
 * Checks the order in which the level catalogue plays its levels, first on a small file written
 * for the test and then on the shipped catalogue. In both tests the level families are registered
 * before the catalogue is loaded.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/LevelFamilies.h"
#include "content/levels/LevelCatalogue.h"
#include "tests/support/TestWorld.h"

namespace {

class CatalogueOrder : public testing_support::WorldTest {};

// The order names levels by title; a level it leaves out (one just added, say) still plays, after the named ones.
TEST_F(CatalogueOrder, NamedLevelsFirstThenTheRestAsListed) {
    autoplay::LevelFamilies::Register();
    // The process id keeps test runs at the same time from sharing a file. The unnamed stream
    // below is closed at the end of its statement, so the text is on disk before LoadFile reads
    // it.
    const auto file = std::filesystem::temp_directory_path() / ("catalogue-order-" + std::to_string(::getpid()));
    std::ofstream(file) << R"({
        "order": ["Brush", "Pop"],
        "vipPositions": [0, 4],
        "levels": [
            {"sceneInfo": "Pop", "stagesCount": 1, "ScenePrefab": "ADM4"},
            {"sceneInfo": "Sort", "stagesCount": 1, "ScenePrefab": "ADM6"},
            {"sceneInfo": "Brush", "stagesCount": 1, "ScenePrefab": "ADM5"},
            {"sceneInfo": "Pop Again", "stagesCount": 1, "ScenePrefab": "ADM4"}
        ],
        "vipLevels": [
            {"sceneInfo": "Vip Pop", "stagesCount": 1, "ScenePrefab": "ADM4"},
            {"sceneInfo": "Vip Sort", "stagesCount": 1, "ScenePrefab": "ADM6"}
        ]
    })";
    auto catalogue = content::LevelCatalogue::LoadFile(file);
    std::filesystem::remove(file);
    std::vector<std::string> played;
    for (const auto& level : catalogue.PlayOrder())
        played.push_back(level->sceneInfo);
    // Brush and Pop come from the order. Sort and Pop Again are not named there and follow as
    // listed.
    EXPECT_EQ(played, (std::vector<std::string>{"Brush", "Pop", "Sort", "Pop Again"}));
    EXPECT_EQ(catalogue.levels[0]->sceneInfo, "Pop") << "the container keeps the listed order";
    EXPECT_EQ(catalogue.VipPositionList(), "0,4");
}

// The shipped order names every listed level once, by a title no other level has, and nothing else.
TEST_F(CatalogueOrder, TheShippedOrderNamesEveryLevelOnce) {
    autoplay::LevelFamilies::Register();
    const auto catalogue = content::LevelCatalogue::Load();
    std::vector<std::string> titles;
    for (const auto& level : catalogue.levels)
        titles.push_back(level->sceneInfo);
    // Sorted copies, so the catalogue itself is left as loaded.
    std::vector<std::string> sortedTitles = titles, sortedOrder = catalogue.order;
    std::sort(sortedTitles.begin(), sortedTitles.end());
    std::sort(sortedOrder.begin(), sortedOrder.end());
    // adjacent_find compares neighbours only, so it finds a repeated title just because the list
    // is sorted.
    EXPECT_EQ(std::adjacent_find(sortedTitles.begin(), sortedTitles.end()), sortedTitles.end())
        << "two levels share a title";
    // Equal sorted lists rule out a missing, an unknown and a doubled name at once.
    EXPECT_EQ(sortedOrder, sortedTitles);
}

} // namespace
