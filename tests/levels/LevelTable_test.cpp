#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "game/meta/RW_Panel.h"
#include "game/services/PrefManager.h"
#include "game/ui/UIMANAGER_G.h"
#include "tests/game/support/LevelGame.h"

namespace {

// A person plays a level in less than this much game time.
constexpr double PersonSeconds = 60;

std::vector<std::string> Families() {
    std::vector<std::string> names;
    for (const auto& family : autoplay::LevelFamilies::All())
        names.push_back(family.prefabName);
    return names;
}

class LevelTable : public testing_support::WorldTest, public testing::WithParamInterface<std::string> {};

// Each family's real builder, played by its real player through the real core: won in a person's time with
// exactly one start and one end report per stage, in order, and no error.
TEST_P(LevelTable, ItsPlayerWinsItThroughTheCore) {
    autoplay::LevelFamilies::Register();
    auto asset = game_testing::CatalogueEntry(GetParam());
    ASSERT_TRUE(asset) << GetParam() << " has no entry in the catalogue";
    const int stages = asset->stagesCount;
    game_testing::LevelGame game(*world, asset);
    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();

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
    // What the tool panel showed whenever it was open: its family and its three pictures.
    std::vector<std::string> panelFamilies;
    std::vector<platform::RenderTextureRef> panelPictures;
    auto counted = [&] {
        completions = std::max(completions, game.game.StageCompletions());
        const auto& object = UIMANAGER_G::_instance->RWPanel;
        if (!object || !object->activeInHierarchy())
            return;
        auto panel = object->GetComponent<RW_Panel>();
        panelFamilies.push_back(panel->prefkey);
        panelPictures = panel->renderTextures_;
    };
    double begin = platform::Time::time;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            counted();
            return !reports.empty() && ends() >= stages;
        },
        2 * PersonSeconds))
        << "the level is not won";
    EXPECT_LT(platform::Time::time - begin, PersonSeconds) << "a person's time";

    // Past the win, until the next level has started: a stage reported twice would show here.
    ASSERT_TRUE(world->RunUntil(
        [&] {
            if (reports.back().level != reports.front().level)
                return KUVO::PrefManager::gameLevel() == 2;
            counted();
            return false;
        },
        30))
        << "the core does not go on to the next level";
    EXPECT_EQ(completions, stages) << "stage ends the core counted";
    auto first = ofFirstLevel();
    ASSERT_EQ(first.size(), 2u * static_cast<unsigned>(stages)) << "one start and one end report per stage";
    for (int stage = 0; stage < stages; ++stage) {
        const auto& start = first[2 * stage];
        const auto& end = first[2 * stage + 1];
        EXPECT_TRUE(start.started && !end.started) << "stage " << stage;
        EXPECT_EQ(start.levelId, end.levelId) << "stage " << stage;
        if (stage > 0) {
            EXPECT_NE(start.levelId, first[2 * stage - 2].levelId) << "stage " << stage;
        }
    }
    for (const auto& line : world->log.Lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;

    // A tool level opens the tool panel with its own family and its three pictures; any other never opens it.
    if (asset->rwMechanic == SceneScriptable::RWPanelMechanics::NORW) {
        EXPECT_TRUE(panelFamilies.empty()) << "a level without a tool family opened the tool panel";
    } else {
        ASSERT_FALSE(panelFamilies.empty()) << "the tool panel never opened";
        for (const auto& family : panelFamilies)
            EXPECT_EQ(family, SceneScriptable::MechanicName(asset->rwMechanic));
        const std::vector<platform::RenderTextureRef> own{asset->tool1, asset->tool2, asset->tool3};
        EXPECT_EQ(panelPictures, own);
        for (const auto& picture : own)
            EXPECT_TRUE(picture) << "a tool level has three pictures";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, LevelTable, testing::ValuesIn(Families()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
