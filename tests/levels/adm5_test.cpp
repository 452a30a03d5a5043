/*
 * Checks the ADM5 level, where a brush takes dirt pieces out of a box: left at rest, played to the
 * end with each of three brushes, and built with counts that cannot work. Open() starts the level
 * through the core and hands back the running game; Level() and Brush() then reach into it through
 * a static instance, so they are used only after Open(). A chosen brush goes in as a stored
 * preference, not through the level.
 */
#include <memory>

#include <gtest/gtest.h>

#include "autoplay/ADM5Player.h"
#include "autoplay/Finger.h"
#include "content/levels/adm5.h"
#include "game/mechanics/a_series/adm5/FircaADM5.h"
#include "game/mechanics/a_series/adm5/SceneManagerADM5.h"
#include "game/mechanics/shared/FingerClip.h"
#include "platform/engine/Prefab.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/support/LevelGame.h"
#include "tests/levels/ExpectRefused.h"

using namespace platform;

namespace {

// The level through the real core, tapped to its start.
std::unique_ptr<game_testing::LevelGame> Open(testing_support::TestWorld& world) {
    Prefab::Register({content::ADM5PrefabName, [](GameObject& root) { content::BuildADM5(root); }});
    auto asset = std::make_shared<SceneScriptable>();
    asset->ScenePrefab = *Prefab::Find(content::ADM5PrefabName);
    asset->sceneInfo = "Brush The Box";
    asset->rwMechanic = SceneScriptable::RWPanelMechanics::adfirca;
    // The caller owns the game and keeps it for as long as it uses Level() or Brush().
    auto game = std::make_unique<game_testing::LevelGame>(world, asset);
    // Returns without waiting for isGameStarted; the tests wait for it or test it themselves.
    game->Start();
    return game;
}

SceneManagerADM5& Level() {
    return *SceneManagerADM5::sceneManager5;
}

FircaADM5& Brush() {
    return *Level().firca->gameObject()->GetComponent<FircaADM5>();
}

class ADM5Level : public testing_support::WorldTest {};

// Untouched, the brush rests in its working pose beside the dirt and takes nothing, and the idle hint shows.
TEST_F(ADM5Level, AtRestTheBrushTakesNoPieceAndTheHintShows) {
    auto game = Open(*world);
    ASSERT_TRUE(world->RunUntil([] { return Level().isGameStarted; }, 3));
    EXPECT_FALSE(Level().tutorial->activeSelf());
    // The hint is off when the game starts and on after these 70 frames without a touch, so its
    // delay ends somewhere between.
    world->RunFrames(70);
    EXPECT_EQ(Brush().cleanedNo, 0);
    // cleanedNo is only the tally. The pieces are looked at one by one too, so one that vanished
    // uncounted would show.
    auto pieces = Brush().cleanChecker;
    for (int i = 0; i < pieces->childCount(); ++i)
        EXPECT_TRUE(pieces->GetChild(i)->gameObject()->activeSelf()) << i;
    EXPECT_TRUE(Level().tutorial->activeSelf());
}

class ADM5Tool : public testing_support::WorldTest, public testing::WithParamInterface<int> {};

// The stored choice of the brush family picks the variant when the panel opens; the level's player then brushes
// with it and wins.
TEST_P(ADM5Tool, TheChosenBrushIsShownDrivesTheClipAndWinsTheLevel) {
    const int variant = GetParam();
    // Stored ahead of Open(), so that it is in place by the time the panel opens.
    PlayerPrefs::SetInt("adfircalastIndex", variant);
    auto game = Open(*world);

    autoplay::ADM5Player player;
    autoplay::Finger finger(world->input);
    // Keeps the clip time last seen during the brushing. If it is still 0 after the run, the clip
    // was not seen to move.
    float played = 0;
    ASSERT_TRUE(world->RunUntil(
        [&] {
            // The player gets its next step only when the finger has finished the last move, so a
            // stroke under way is not replaced.
            if (!finger.Busy())
                player.Step(finger);
            // Only between the start and the end of the brushing is the brush in use, so only then
            // is it compared with the chosen tool.
            if (Level().isGameStarted && !Level().isLevelFinTut) {
                EXPECT_EQ(Brush().myAnim->gameObject(), Level().tools[variant].Get());
                played = static_cast<float>(FingerClip::State(*Brush().myAnim).time);
            }
            return game->game.StageCompletions() == 1;
        },
        30));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Level().tools[i]->activeSelf(), i == variant) << i;
    EXPECT_GT(played, 0) << "the chosen brush's clip played";
    // Two more seconds give a second completion time to show itself.
    world->RunFor(2);
    EXPECT_EQ(game->game.StageCompletions(), 1);
    // The level was built with the default counts. A box of 20 pieces would end at 15, and the
    // tally must not grow after that.
    EXPECT_EQ(Brush().cleanedNo, content::ADM5Counts{}.pieces - 5) << "the end comes at the (N - 5)-th piece";
}

INSTANTIATE_TEST_SUITE_P(Variants, ADM5Tool, testing::Values(0, 1, 2));

struct Refusal {
    content::ADM5Counts counts;
    const char* message;
};

// GoogleTest finds this overload through the argument's namespace and prints the message for a row
// instead of its raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.message;
}

class ADM5Builder : public testing_support::WorldTest, public testing::WithParamInterface<Refusal> {};

TEST_P(ADM5Builder, RefusesABoxThatCouldNeverEndOrAPanelWithoutThreeBrushes) {
    auto c = GetParam();
    levels_testing::ExpectRefused([c](GameObject& root) { content::BuildADM5(root, c.counts); }, c.message);
}

// The end comes at N - 5 pieces, which is 0 for a box of 5 and -5 for an empty one. Taking a piece
// makes the tally at least 1, so it would meet neither.
INSTANTIATE_TEST_SUITE_P(
    Table, ADM5Builder,
    testing::Values(
        Refusal{{.pieces = 5}, "ADM5: the brush leaves 5 dirt pieces, so the box needs more, but the level has 5"},
        Refusal{{.pieces = 0}, "ADM5: the brush leaves 5 dirt pieces, so the box needs more, but the level has 0"},
        Refusal{{.tools = 2}, "ADM5: the tool panel needs 3 brushes but the level has 2"}));

} // namespace
