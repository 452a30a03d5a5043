#include <algorithm>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "platform/base/Time.h"
#include "tests/levels/LevelWin.h"

namespace {

class TimeScaleSweep : public testing_support::WorldTest,
                       public testing::WithParamInterface<std::tuple<std::string, double>> {};

// The player wins every family at the ends of the debug time scale's range, where many frames pass between
// physics steps (0.1) or many steps within one frame (10).
TEST_P(TimeScaleSweep, ItsPlayerWinsIt) {
    const auto& [family, scale] = GetParam();
    autoplay::LevelFamilies::Register();
    auto asset = game_testing::CatalogueEntry(family);
    ASSERT_TRUE(asset) << family << " has no entry in the catalogue";
    game_testing::LevelGame game(*world, asset);
    platform::Time::timeScale = scale;
    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();
    // A person's minute of game time, twice, and the way to the next level, in unscaled seconds.
    const double slower = 1 / std::min(scale, 1.0);
    levels_testing::ExpectWon(*world, game, asset->stagesCount, std::max(120 / scale, 30.0), 30 * slower, [] {});
}

INSTANTIATE_TEST_SUITE_P(Families, TimeScaleSweep,
                         testing::Combine(testing::ValuesIn(levels_testing::FamilyNames()), testing::Values(0.1, 10.0)),
                         [](const testing::TestParamInfo<std::tuple<std::string, double>>& info) {
                             return std::get<0>(info.param) + (std::get<1>(info.param) < 1 ? "_Tenth" : "_Tenfold");
                         });

} // namespace
