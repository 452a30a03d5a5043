#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "game/meta/RW_Panel.h"
#include "game/ui/UIMANAGER_G.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/LevelWin.h"

namespace {

// A person plays a level in less than this much game time.
constexpr double PersonSeconds = 60;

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

    // What the tool panel showed whenever it was open: its family and its three pictures.
    std::vector<std::string> panelFamilies;
    std::vector<platform::RenderTextureRef> panelPictures;
    auto panel = [&] {
        const auto& object = UIMANAGER_G::_instance->RWPanel;
        if (!object || !object->activeInHierarchy())
            return;
        auto shown = object->GetComponent<RW_Panel>();
        panelFamilies.push_back(shown->prefkey);
        panelPictures = shown->renderTextures_;
    };
    const double wonIn = levels_testing::ExpectWon(*world, game, stages, 2 * PersonSeconds, 30, panel);
    EXPECT_LT(wonIn, PersonSeconds) << "a person's time";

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

INSTANTIATE_TEST_SUITE_P(Families, LevelTable, testing::ValuesIn(levels_testing::FamilyNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
