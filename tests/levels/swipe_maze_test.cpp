#include <memory>

#include <gtest/gtest.h>

#include "content/levels/swipe_maze.h"
#include "game/flow/KUVO_SceneManager.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Easwipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Eatouch_swipe.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Pointtarget_ea.h"
#include "game/mechanics/ea_gg_series/swipe_maze/Rasp_ea.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Screen.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

// The start in the middle, a neighbour on every side, the finish below it.
const std::vector<std::string> Cross = {
    "  o  ", "  |  ", "o-S-o", "  |  ", "  F  ",
};

TEST(SwipeMazeBuild, RefusesAMazeThatCouldNeverEnd) {
    struct Case {
        content::SwipeMazeCounts counts;
        std::string message;
    };
    const Case cases[] = {
        {{.variants = 2}, "EaSwipeMaze: the tool panel needs 3 grater variants but the level has 2"},
        {{.swipeWindow = 0}, "EaSwipeMaze: no swipe can be released within 0.000000 s"},
        {{.speed = 0, .speedRate = 0},
         "EaSwipeMaze: the grater never moves with start speed 0.000000 and acceleration 0.000000"},
        {{.speed = 0.4f, .speedRate = -2},
         "EaSwipeMaze: the grater stops after 0.036 of the 0.095 to the next waypoint with start speed 0.4 and "
         "acceleration -2"},
        {{.speed = 0.4f, .speedRate = -0.85f},
         "EaSwipeMaze: the grater stops after 0.0902 of the 0.095 to the next waypoint with start speed 0.4 and "
         "acceleration -0.85"},
        {{.maze = {"o-o-F"}}, "EaSwipeMaze: the maze needs 1 starts but the level has 0"},
        {{.maze = {"S-S-F"}}, "EaSwipeMaze: the maze needs 1 starts but the level has 2"},
        {{.maze = {"S-o F"}}, "EaSwipeMaze: the maze has no path from its start to a finish"},
    };
    for (const auto& c : cases) {
        testing_support::TestWorld world;
        levels_testing::ExpectRefused([&](GameObject& root) { content::BuildSwipeMaze(root, c.counts); }, c.message);
    }
}

class SwipeMazeLevel : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;
    Ref<Easwipe> level;
    Ref<Rasp_ea> grater;
    Ref<Eatouch_swipe> panel;

    void Open(std::vector<std::string> maze = content::SwipeMazeCounts{}.maze) {
        Prefab::Register(
            {"EaSwipeMazeTest", [maze](GameObject& root) { content::BuildSwipeMaze(root, {.maze = maze}); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->stagesCount = 1;
        asset->ScenePrefab = *Prefab::Find("EaSwipeMazeTest");
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        level = Easwipe::ea;
        ASSERT_TRUE(world->RunUntil([&] { return level && level->IsLife; }, 5));
        grater = level->Ply;
        panel = GameObject::FindObjectOfType<Eatouch_swipe>();
    }
    // A swipe from the middle of the screen by `by` pixels, released `seconds` after its press.
    void Swipe(Vector2 by, double seconds = 0.1) {
        Vector2 from(Screen::width / 2.0f, Screen::height / 2.0f);
        world->PressAt(from);
        world->RunFrames(2);
        world->DragTo(from + by);
        world->RunFor(seconds);
        world->Release();
        world->RunFrames(2);
    }
    Ref<Pointtarget_ea> Start() const { return grater->Point; }
    Ref<Pointtarget_ea> Of(const Ref<Transform>& t) const { return t->gameObject()->GetComponent<Pointtarget_ea>(); }
};

// One move per swipe, by the dominant component's sign, once it reaches Dif: a short swipe never runs the opposite
// move and one of exactly Dif never runs both.
TEST_F(SwipeMazeLevel, EachSwipeRunsAtMostTheOneMoveOfItsDirection) {
    Open(Cross);
    Ref<Pointtarget_ea> start = Start();
    const float dif = panel->Dif;
    struct Case {
        Vector2 by;
        Ref<Transform> Pointtarget_ea::*towards;
    };
    const Case cases[] = {
        {{3 * dif, 0}, &Pointtarget_ea::Right},
        {{-3 * dif, 0}, &Pointtarget_ea::Left},
        {{0, 3 * dif}, &Pointtarget_ea::Up},
        {{0, -3 * dif}, &Pointtarget_ea::Back},
        {{dif, 0}, &Pointtarget_ea::Right},
        {{0, dif}, &Pointtarget_ea::Up},
        {{dif / 2, 0}, nullptr},
        {{0, -dif / 2}, nullptr},
        {{0, 0}, nullptr},
        {{2 * dif, 2 * dif}, nullptr},
    };
    for (const auto& c : cases) {
        grater->Point = start;
        grater->Target = nullptr;
        Swipe(c.by);
        if (c.towards) {
            EXPECT_EQ(grater->Point, Of((*start).*c.towards)) << c.by.x << ", " << c.by.y;
        } else {
            EXPECT_EQ(grater->Point, start) << c.by.x << ", " << c.by.y;
            EXPECT_FALSE(grater->Target) << c.by.x << ", " << c.by.y;
        }
    }
}

// A swipe released after Temptimer does nothing; a new press gets its whole window even when the previous
// press's window would have closed meanwhile.
TEST_F(SwipeMazeLevel, ASwipeSlowerThanItsWindowIsIgnored) {
    Open(Cross);
    Ref<Pointtarget_ea> start = Start();
    const double window = panel->Temptimer;
    Swipe({4 * panel->Dif, 0}, window + 0.1);
    EXPECT_EQ(grater->Point, start) << "too slow";

    Vector2 middle(Screen::width / 2.0f, Screen::height / 2.0f);
    world->PressAt(middle);
    world->RunFrames(2);
    world->Release();
    world->RunFor(window * 0.6);
    Swipe({4 * panel->Dif, 0}, window * 0.6);
    EXPECT_EQ(grater->Point, Of(start->Right)) << "the second press's own window";
}

// Toward a missing neighbour the grater only turns; a swipe during a move heads straight for the next neighbour
// of the waypoint being approached.
TEST_F(SwipeMazeLevel, SwipesTurnAtAWallAndRedirectAMove) {
    Open();
    Ref<Pointtarget_ea> start = Start();
    ASSERT_FALSE(start->Up) << "the authored start has a wall above it";
    EXPECT_EQ(grater->SelectedPlayer, grater->transform()->GetChild(0)) << "before any tool choice";
    const Vector3 at = grater->transform()->position();
    Swipe({0, 4 * panel->Dif});
    EXPECT_EQ(grater->Point, start);
    EXPECT_FALSE(grater->Target);
    EXPECT_LT(Vec3::Distance(grater->transform()->position(), at), 1e-5f);
    EXPECT_NEAR(grater->SelectedPlayer->eulerAngles().y, 0, 0.1f);
    Swipe({-4 * panel->Dif, 0});
    EXPECT_NEAR(std::fmod(grater->SelectedPlayer->eulerAngles().y + 360, 360), 270, 0.1f) << "turned left";
    EXPECT_EQ(grater->Point, start);

    Swipe({4 * panel->Dif, 0});
    Ref<Pointtarget_ea> first = Of(start->Right);
    ASSERT_EQ(grater->Point, first);
    ASSERT_TRUE(first->Up);
    ASSERT_GT(Vec3::Distance(grater->transform()->position(), first->transform()->position()), 0.03f) << "moving";
    Swipe({0, 4 * panel->Dif});
    Ref<Pointtarget_ea> second = Of(first->Up);
    EXPECT_EQ(grater->Point, second);
    EXPECT_EQ(grater->Target, second->transform());
    ASSERT_TRUE(world->RunUntil([&] { return !grater->Ismove; }, 3));
    EXPECT_LT(Vec3::Distance(grater->transform()->position(), second->transform()->position()), 0.025f);
}

// The finish ends the level once, crumbs left or not, while the closing lid schedules the end on every update;
// the tool choice shows only its own variant.
TEST_F(SwipeMazeLevel, TheFinishEndsTheOneStageOnce) {
    Open(Cross);
    auto& core = *KUVO_SceneManager::_instance;
    core.choosenRWIndex = 2;
    core.rwIndex.Invoke();
    Transform* variants = grater->transform();
    EXPECT_EQ(grater->SelectedPlayer, variants->GetChild(2));
    for (int i = 0; i < variants->childCount(); ++i)
        EXPECT_EQ(variants->GetChild(i)->gameObject()->activeSelf(), i == 2);
    Swipe({0, -4 * panel->Dif});
    ASSERT_TRUE(world->RunUntil([&] { return !level->IsLife; }, 3));
    EXPECT_FALSE(grater->gameObject()->activeSelf());
    ASSERT_TRUE(world->RunUntil([&] { return game->game.StageCompletions() == 1; }, 4));
    world->RunFor(2);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
    EXPECT_EQ(level->StageIndex, 1);
}

// Without a level manager the level plays and ends without calling one.
TEST(SwipeMazeAlone, PlaysWithoutALevelManager) {
    testing_support::TestWorld world;
    auto* root = GameObject::Create("Level");
    content::BuildSwipeMaze(*root, {.maze = Cross});
    world.RunFrames(1);
    auto level = Easwipe::ea;
    ASSERT_TRUE(level);
    level->StageStart();
    ASSERT_TRUE(world.RunUntil([&] { return level->IsLife; }, 5));
    level->ItemIndex();
    level->Ply->Backmove();
    ASSERT_TRUE(world.RunUntil([&] { return !level->oncefinish; }, 5));
    EXPECT_EQ(level->StageIndex, 1);
}

// A grater that slows down but still covers one path on one swipe is built, and arrives.
TEST(SwipeMazeAlone, AGraterThatSlowsDownJustEnoughStillArrives) {
    testing_support::TestWorld world;
    auto* root = GameObject::Create("Level");
    content::BuildSwipeMaze(*root, {.maze = Cross, .speed = 0.4f, .speedRate = -0.8f});
    world.RunFrames(1);
    auto level = Easwipe::ea;
    ASSERT_TRUE(level);
    level->StageStart();
    ASSERT_TRUE(world.RunUntil([&] { return level->IsLife; }, 5));
    world.RunFrames(1);
    level->Ply->Backmove();
    ASSERT_TRUE(world.RunUntil([&] { return !level->oncefinish; }, 5));
}

} // namespace
