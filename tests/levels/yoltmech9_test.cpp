/*
 * Peels the level's three strips by held drags and checks that each one responds to a single
 * direction: left, then right, then up. The controller's `ver` tells which peel is active and
 * `dur` when it is paused, so the test waits on both before it drags.
 */
#include <memory>

#include <gtest/gtest.h>

#include "content/levels/yoltmech9.h"
#include "game/mechanics/e_series/lash_mask_peel/YoltMech9Controller.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"

using namespace platform;

namespace {

class YoltMech9Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<YoltMech9Controller> level;

    void Open() {
        Prefab::Register({content::YoltMech9PrefabName, content::BuildYoltMech9});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::YoltMech9PrefabName);
        asset->sceneInfo = "Lash And Mask Peel";
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = GameObject::FindObjectOfType<YoltMech9Controller>();
        ASSERT_TRUE(world->RunUntil([&] { return level->gamestarted; }, 5));
    }
    // One held stroke of `frames` drag events of `step` pixels each.
    void Drag(Vector2 step, int frames) { world->SwipeBy({540, 960}, step, frames); }
    // Picks the progress value of the active peel; a `ver` other than 0 or 1 reads the mask's.
    float Value() const {
        return level->ver == 0 ? level->kirpikVal1 : level->ver == 1 ? level->kirpikVal2 : level->maskeVal;
    }
};

TEST_F(YoltMech9Level, EachPeelGrowsOnlyByDragsInItsOwnDirection) {
    Open();
    struct Peel {
        Vector2 wanted;
        std::vector<Vector2> wrong;
    };
    const Peel peels[] = {
        {{-12, 0}, {{12, 0}, {0, 12}, {0, -12}}},
        {{12, 0}, {{-12, 0}, {0, 12}, {0, -12}}},
        {{0, 12}, {{0, -12}, {12, 0}, {-12, 0}}},
    };
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        // Drags made while `dur` is still set would say nothing about direction, so the peel must
        // be both current and unpaused.
        ASSERT_TRUE(world->RunUntil([&] { return level->ver == stage && !level->dur; }, 5));
        for (Vector2 wrong : peels[stage].wrong)
            Drag(wrong, 10);
        // Exactly zero is expected after three wrong strokes of 10 drag events each.
        EXPECT_EQ(Value(), 0) << "drags the wrong way add nothing";
        Drag(peels[stage].wanted, 3);
        EXPECT_GT(Value(), 0);
        ASSERT_TRUE(world->RunUntil(
            [&] {
                // The condition itself performs the strokes, so peeling goes on for as many as it
                // takes until `dur` reports the end.
                Drag(peels[stage].wanted, 5);
                return level->dur;
            },
            10));
        ASSERT_TRUE(world->RunUntil([&] { return level->StageIndex == stage + 1; }, 5));
    }
    EXPECT_EQ(game->game.StageCompletions(), 3);
}

} // namespace
