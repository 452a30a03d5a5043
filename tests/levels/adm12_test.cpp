/*
 * Plays the ADM12 level with simulated touches on a test world and checks its pouring, emptying
 * and brushing, then checks which level counts the builder refuses. The fixture registers the
 * prefab, starts a three-stage game around it and waits until pouring has begun. The tests then
 * press, drag or hand the input to the automatic player, and read the outcome from the static
 * scene manager, the shared fill bar, the clips and the log.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "content/levels/adm12.h"
#include "game/mechanics/a_series/adm12/SceneManagerADM12.h"
#include "game/mechanics/shared/FillBarAMCH1.h"
#include "game/mechanics/shared/FingerClip.h"
#include "game/mechanics/shared/Ortu.h"
#include "platform/engine/Prefab.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

class ADM12Level : public testing_support::WorldTest {
protected:
    std::unique_ptr<game_testing::LevelGame> game;

    // Registration has to come before Find, whose result is dereferenced for the asset. The wait
    // at the end matters too: the tests press at once and expect the pouring to answer.
    void Open() {
        Prefab::Register({content::ADM12PrefabName, [](GameObject& root) { content::BuildADM12(root); }});
        auto asset = std::make_shared<SceneScriptable>();
        asset->ScenePrefab = *Prefab::Find(content::ADM12PrefabName);
        asset->sceneInfo = "Pour And Brush";
        asset->stagesCount = 3;
        game = std::make_unique<game_testing::LevelGame>(*world, asset);
        game->Start();
        ASSERT_TRUE(world->RunUntil([] { return Level().firstDokumStarted; }, 3));
    }
    static SceneManagerADM12& Level() { return *SceneManagerADM12::scmn12; }
    static float Bar() { return FillBarAMCH1::fillScr->fillImage->fillAmount(); }
    static AnimationState& Clip(const Ref<Transform>& t) {
        return FingerClip::State(*t->gameObject()->GetComponent<Animation>());
    }
    // Moves one step per frame and leaves the finger down at from + step * frames, so the caller
    // must release it. From {540, 1400} with {0, -15} and 20 frames it ends at y 1100. The press
    // gets a frame of its own, so that it is seen before the first move.
    void Drag(Vector2 from, Vector2 step, int frames) {
        world->PressAt(from);
        world->RunFrames(1);
        for (int i = 1; i <= frames; ++i) {
            world->DragTo(from + step * static_cast<float>(i));
            world->RunFrames(1);
        }
    }
};

TEST_F(ADM12Level, PouringProgressNeverFallsAndAReleaseTipsTheBoxBack) {
    Open();
    auto& level = Level();
    float last = Bar();
    // Compares the bar frame by frame, 36 frames for 0.6 seconds. `last` is shared between calls,
    // so the bar may not fall across the release either.
    auto watch = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world->RunFrames(1);
            EXPECT_GE(Bar(), last);
            last = Bar();
        }
    };
    world->PressAt({540, 960});
    watch(0.6);
    EXPECT_GT(Bar(), 0);
    world->Release();
    watch(0.5);
    EXPECT_LT(glm::distance(level.kirikKutu->position(), level.kirikKutuDolumPos->position()), 0.001f);
    // A second press has to finish what the first began, as the release moved the box and not the
    // bar.
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([&] { return level.firstDokumFinished; }, 3));
    world->Release();
}

TEST_F(ADM12Level, AnUpwardDragStopsBothClipsAndTheLogKeepsItsFrameLinesOutOfTheSummary) {
    Open();
    world->PressAt({540, 960});
    ASSERT_TRUE(world->RunUntil([] { return Level().aktarmaStarted; }, 5));
    world->Release();
    world->RunFrames(2);
    auto& level = Level();
    // Downward first, so both clips have moved off zero; otherwise the equality checks after the
    // upward drag would hold for clips that never played.
    Drag({540, 1400}, {0, -15}, 20);
    world->Release();
    world->RunFrames(1);
    double pouch = Clip(level.dolanPoset).time;
    double box = Clip(level.yeniKutu).time;
    EXPECT_GT(pouch, 0);
    EXPECT_GT(box, 0);
    Drag({540, 600}, {0, 15}, 20);
    EXPECT_EQ(Clip(level.dolanPoset).time, pouch);
    EXPECT_EQ(Clip(level.yeniKutu).time, box);
    world->Release();

    int frameLines = 0;
    for (const auto& line : world->log.Lines())
        if (line.text == "SIFIRDAN BOYUK") {
            ++frameLines;
            EXPECT_EQ(line.level, LogLevel::Debug);
        }
    // Without this the level check above would also pass on a log that holds no such line.
    EXPECT_GT(frameLines, 0);
}

// The brush wipes every spot in its reach, more than it needs: the level still ends each stage once.
TEST_F(ADM12Level, BrushingEndsOnceAtItsCount) {
    Open();
    autoplay::LevelFamilies::Register();
    autoplay::AutoPlayer player(world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
    player.Install();
    auto& level = Level();
    auto cloth = level.ortu->GetComponent<Ortu>();
    ASSERT_TRUE(world->RunUntil([&] { return level.isCleanFin; }, 30));
    EXPECT_GE(cloth->cleanedNo, cloth->noToBeCleaned);
    ASSERT_TRUE(world->RunUntil([&] { return level.StageIndex == 3; }, 3));
    // One more second of play gives a repeated stage end the time to show up in the two counts
    // below.
    world->RunFor(1);
    EXPECT_EQ(game->game.StageCompletions(), 3);
    EXPECT_EQ(game->game.ExcessCompletions(), 0);
}

struct Refusal {
    content::ADM12Counts counts;
    const char* message;
};

class ADM12Builder : public testing_support::WorldTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ADM12Builder, RefusesCountsThatCouldNeverEndTheBrushing) {
    auto c = GetParam();
    levels_testing::ExpectRefused([c](GameObject& root) { content::BuildADM12(root, c.counts); }, c.message);
}

// Each case changes one count and keeps the other defaults. Seventeen is one more than the 16
// spots, and a count of 0 is refused as a need for 75. The small radius leaves 4 spots in reach
// where 14 are needed, and a clip without length has no 0.95 point to arrive at.
INSTANTIATE_TEST_SUITE_P(
    Table, ADM12Builder,
    testing::Values(
        Refusal{{.noToBeCleaned = 17}, "ADM12: the brush needs 17 spots but the level has 16"},
        Refusal{{.noToBeCleaned = 0}, "ADM12: the brush needs 75 spots but the level has 16"},
        Refusal{{.dragRadius = 0.01f}, "ADM12: the brush needs 14 spots within its reach but the level has 4"},
        Refusal{{.newBoxClip = 0}, "ADM12: the emptying ends at 0.95 of the new box's clip but it has no length"}));

} // namespace
