/*
 * Taps the cells of the ADM4 board and checks that seven popped cells end the level once, while
 * early taps and taps on popped cells count for nothing. The fixture turns a cell's world position
 * into a screen point and can ask by raycast whether a press there would meet that cell. This
 * shows that an ignored tap was ignored by the level and did not simply miss.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/Sight.h"
#include "content/levels/adm4.h"
#include "game/mechanics/a_series/adm4/PopADM4.h"
#include "game/mechanics/a_series/adm4/SceneManagerADM4.h"
#include "platform/base/Time.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ADM4Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    // Returns without waiting for isGameStarted, because the test needs the time in which the
    // board is still moving.
    void Open() {
        Prefab::Register({content::ADM4PrefabName, [](GameObject& root) { content::BuildADM4(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM4PrefabName);
        asset->sceneInfo = "Pop The Cells";
        asset->stagesCount = 1;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
    }
    static SceneManagerADM4& Level() { return *SceneManagerADM4::scmngradm4; }
    static std::vector<Ref<PopADM4>> Cells() {
        return Level().popObje->gameObject()->GetComponentsInChildren<PopADM4>();
    }
    static Vector2 ScreenOf(const PopADM4& cell) { return autoplay::Sight::PointOf(cell.transform()->position()); }
    // The cell is what a press at its screen point meets.
    static bool UnderItsPoint(const PopADM4& cell) {
        RaycastHit hit;
        Vector2 point = ScreenOf(cell);
        return point.x > 0 && point.x < Screen::width && point.y > 0 && point.y < Screen::height &&
               Physics::Raycast(Camera::main()->ScreenPointToRay({point, 0}), hit) &&
               hit.gameObject() == cell.gameObject();
    }
    void TapCell(const PopADM4& cell) {
        world->Tap(ScreenOf(cell));
        world->RunFrames(1);
    }
};

TEST_F(ADM4Level, SevenTapsEndItOnceWhileTapsBeforeTheBoardOrOnPoppedCellsChangeNothing) {
    Open();
    // The board is still sliding in, and a cell is in view: held still, a tap lands on it and does nothing.
    world->RunFrames(2);
    auto early = Cells()[3];
    ASSERT_TRUE(world->RunUntil([&] { return UnderItsPoint(*early); }, 0.4));
    ASSERT_FALSE(Level().isGameStarted);
    // Stopping the time scale keeps the cell under its screen point while the tap runs its frames.
    // It is set back right after, as the board has to finish its way in.
    Time::timeScale = 0;
    TapCell(*early);
    Time::timeScale = 1;
    EXPECT_FALSE(early->isPopped);
    EXPECT_EQ(Level().patlatilanSayi, 0);

    ASSERT_TRUE(world->RunUntil([] { return Level().isGameStarted; }, 2));
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 7u);
    TapCell(*cells[0]);
    EXPECT_TRUE(cells[0]->isPopped);
    // Makes sure that the second tap really lands on the popped cell; a miss would leave the count
    // at 1 as well.
    ASSERT_TRUE(UnderItsPoint(*cells[0]));
    TapCell(*cells[0]);
    EXPECT_EQ(Level().patlatilanSayi, 1) << "a popped cell pops once";
    // Starts at 1 because cell 0 is already counted: 1 + 6 = 7.
    for (std::size_t i = 1; i < cells.size(); ++i)
        TapCell(*cells[i]);
    EXPECT_EQ(Level().patlatilanSayi, 7);
    for (auto& cell : cells)
        if (cell->gameObject()->activeInHierarchy())
            TapCell(*cell);
    EXPECT_EQ(Level().patlatilanSayi, 7);

    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 3));
    // Two more seconds leave room for a second completion, which the counts below would reveal.
    world->RunFor(2);
    EXPECT_EQ(game->game.StageCompletions(), 1);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

TEST_F(ADM4Level, TheBuilderRefusesABoardWithoutItsSevenCells) {
    levels_testing::ExpectRefused([](GameObject& root) { content::BuildADM4(root, {.cells = 6}); },
                                  "ADM4: the board needs 7 cells but the level has 6");
}

} // namespace
