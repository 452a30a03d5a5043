#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/mechanics/a_series/adm10/SceneManagerADM10.h"
#include "game/services/PrefManager.h"
#include "platform/input/Input.h"
#include "tests/levels/LevelRun.h"

using platform::KeyCode;

namespace {

struct Key {
    KeyCode code;
    const char* name;
};
struct FamilyKeys {
    std::string family;
    std::vector<Key> keys;
};

const Key N{KeyCode::N, "N"}, Space{KeyCode::Space, "Space"}, One{KeyCode::Alpha1, "1"}, Two{KeyCode::Alpha2, "2"},
    Three{KeyCode::Alpha3, "3"}, Four{KeyCode::Alpha4, "4"}, O{KeyCode::O, "O"}, R{KeyCode::R, "R"}, E{KeyCode::E, "E"},
    T{KeyCode::T, "T"}, S{KeyCode::S, "S"}, D{KeyCode::D, "D"};

// Each family's own debug keys (the core's G, H and L end or leave the level by design and are not here).
const std::vector<FamilyKeys> Table = {
    {"ADM1", {N, S, D}},
    {"ADM4", {N}},
    {"ADM5", {N}},
    {"ADM6", {N}},
    {"ADM3", {N}},
    {"ADM7", {N}},
    {"ADM10", {N}},
    {"ADM8Lens", {N}},
    {"ADM8Lash", {N}},
    {"AMech2", {N}},
    {"ADM11", {N}},
    {"ADM12", {N}},
    {"EMech8", {One, Two, Three, Space, R}},
    {"YoltMech2", {Space}},
    {"E10", {One, Space}},
    {"ECompact", {Space, E, R, T}},
    {"YoltMech7", {R, Space}},
    {"YoltMech9", {Space}},
    {"GGKart", {Space}},
    {"EMech4", {One, Space}},
    {"GGGarbage", {Space}},
    {"YoltMek3", {One}},
    {"GGLipsMelt", {Space}},
    {"GGLipsMix", {Space}},
    {"EMech5", {Space}},
    {"EaSwipeMaze", {Space, O}},
    {"EaGlassRepair", {One, Two, Three, Four}},
    {"EaColourBox", {Space}},
    {"EaCandy", {Space}},
    {"EaPairBags", {Space}},
    {"EaBagPacking", {Space}},
    {"EaEyePencil", {Space, O}},
};

struct Case {
    std::string family;
    Key key;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.family << " " << c.key.name;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const auto& row : Table)
        for (const auto& key : row.keys)
            cases.push_back({row.family, key});
    return cases;
}

class LevelDebugKeys : public testing::TestWithParam<Case> {};

// A debug key may re-run or skip a stage, but whenever it is pressed (as a stage starts, in its middle, between
// two stages) the level is still won through its player, with one start and one end per stage.
TEST_P(LevelDebugKeys, PressedAtAnyStageTheLevelIsStillWonOncePerStage) {
    const auto& [family, key] = GetParam();
    const auto stages = levels_testing::LevelRun::StageTimes(family);
    ASSERT_FALSE(stages.empty()) << "the level is not won";
    std::vector<double> moments;
    for (const auto& [start, end] : stages)
        for (double at : {start + 0.05, (start + end) / 2, end + 0.05})
            moments.push_back(at);
    for (double at : moments) {
        SCOPED_TRACE(std::string(key.name) + " pressed at " + std::to_string(at) + " s");
        levels_testing::LevelRun run(family);
        const int count = run.asset->stagesCount;
        run.world->RunFor(at);
        run.world->input->HoldKey(key.code);
        run.world->RunFrames(1);
        run.world->input->ReleaseKey(key.code);
        int completions = 0;
        ASSERT_TRUE(run.world->RunUntil(
            [&] {
                completions = std::max(completions, run.game.game.StageCompletions());
                return run.Won();
            },
            120))
            << "the level is not won";
        const auto& reports = run.game.analytics->reports;
        ASSERT_TRUE(run.world->RunUntil(
            [&] {
                if (reports.back().level != reports.front().level)
                    return KUVO::PrefManager::gameLevel() == 2;
                completions = std::max(completions, run.game.game.StageCompletions());
                return false;
            },
            30))
            << "the core does not go on to the next level";
        EXPECT_EQ(completions, count) << "stage ends the core counted";
        EXPECT_EQ(run.Reports(true), count) << "stage starts";
        EXPECT_EQ(run.Reports(false), count) << "stage ends";
    }
}

INSTANTIATE_TEST_SUITE_P(Families, LevelDebugKeys, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return info.param.family + "_" +
                                    (info.param.key.name[0] >= '0' && info.param.key.name[0] <= '9'
                                         ? std::string("Key") + info.param.key.name
                                         : std::string(info.param.key.name));
                         });

// ADM10's G ends the running stage (the core's own G opens the win panel over it); a stage it skipped leaves no
// input open, so a still hold in the brushing stage after the drops and the shaking were skipped ends nothing.
TEST(ADM10DebugKeys, SkippedStagesLeaveNoInputOpen) {
    testing_support::TestWorld world;
    game_testing::LevelGame game(world, levels_testing::LevelRun::Asset("ADM10"));
    game.Start();
    auto level = SceneManagerADM10::scmn10;
    auto tapG = [&] {
        world.input->HoldKey(KeyCode::G);
        world.RunFrames(1);
        world.input->ReleaseKey(KeyCode::G);
        world.RunFrames(1);
    };
    ASSERT_TRUE(world.RunUntil([&] { return level->damlatmaStart; }, 3));
    tapG();
    ASSERT_TRUE(world.RunUntil([&] { return level->StageIndex == 1 && level->rimelCalkala; }, 2));
    world.RunFor(1);
    tapG();
    ASSERT_TRUE(world.RunUntil([&] { return level->isOnSagGoz; }, 3));
    world.PressAt({540, 960});
    world.RunFor(4);
    world.Release();
    world.RunFor(2);
    EXPECT_EQ(game.game.StageCompletions(), 2);
    EXPECT_FALSE(level->isSagGozFin || level->isSolGozFin) << "neither eye was brushed";
}

} // namespace
