/*
 * Lets the automatic player play ADM1 and checks what the player of the game would feel and see:
 * haptic pulses spaced out by stage, a poured stream that stays and cools, and an ending that does
 * not depend on unreachable spots. The helpers turn the recorded analytics reports into one time
 * window per stage and pick the pulses of one kind out of the global pulse list by those windows.
 * The last part checks that the builder refuses counts the cloth could not meet.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "game/mechanics/a_series/adm1/KasikDokme_A.h"
#include "game/services/PrefManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/mechanics/a_series/adm1/ADM1Game.h"
#include "tests/levels/ExpectRefused.h"

using adm1_testing::ADM1Game;
using platform::HapticPreset;

namespace {

constexpr double Frame = 1.0 / 60;

struct Window {
    double start = 0;
    double end = 0;
};

// Game-time windows of each stage, from its start report to its end report.
std::vector<Window> StageWindows(const std::vector<adm1_testing::RecordingAnalytics::Report>& reports) {
    std::vector<Window> windows;
    for (const auto& report : reports) {
        if (report.started)
            windows.push_back({report.time, 0});
        else if (!windows.empty())
            windows.back().end = report.time;
    }
    return windows;
}

// The pulses of a kind inside a stage; the level manager's own pulses as stages end are left out.
std::vector<double> PulsesIn(const Window& window, HapticPreset preset) {
    std::vector<double> times;
    for (const auto& pulse : platform::Haptics::Pulses())
        if (pulse.preset == preset && pulse.time > window.start && pulse.time < window.end)
            times.push_back(pulse.time);
    return times;
}

// Expects times in ascending order: {1.0, 1.1, 1.15} gives 0.05. With fewer than two times it
// returns 1e9, which would satisfy a lower bound by itself, so the caller also checks how many
// pulses there were.
double SmallestGap(const std::vector<double>& times) {
    double gap = 1e9;
    for (std::size_t i = 1; i < times.size(); ++i)
        gap = std::min(gap, times[i] - times[i - 1]);
    return gap;
}

// ADM1 under its real player; the level table checks the win, the reports and the time.
class ADM1Level : public testing_support::WorldTest {
protected:
    // The level's player is registered under the prefab name before the AutoPlayer is installed.
    // The members are declared so that `player` is destroyed before `adm1`.
    void Play(content::ADM1Counts counts = {}) {
        adm1 = std::make_unique<ADM1Game>(*world, counts);
        autoplay::LevelPlayers::Register(content::ADM1PrefabName, autoplay::LevelFamilies::Find("ADM1")->makePlayer);
        player = std::make_unique<autoplay::AutoPlayer>(world->input,
                                                        autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
        player->Install();
    }
    std::unique_ptr<ADM1Game> adm1;
    std::unique_ptr<autoplay::AutoPlayer> player;
};

TEST_F(ADM1Level, EachStagePulsesWhileTheFingerDrivesItThrottledToItsFrames) {
    Play();
    double begin = platform::Time::time;
    ASSERT_TRUE(world->RunUntil([] { return ADM1Game::Level().isStagesFin; }, 60));
    EXPECT_LT(platform::Time::time - begin, 40) << "well inside a person's time";
    EXPECT_EQ(ADM1Game::Level().StageIndex, 5);
    const auto& reports = adm1->analytics->reports;
    // Five stages with a start and an end report each, so the start of a stage sits at an even
    // index: stage 3 is reports[6], with the id scrape_and_melt_1_4.
    ASSERT_EQ(reports.size(), 10u);
    for (int stage = 0; stage < 5; ++stage) {
        std::string id = "scrape_and_melt_1_" + std::to_string(stage + 1);
        EXPECT_EQ(reports[2 * stage].levelId, id);
    }

    // Medium while scraping (every 4th frame), wiping (10), spreading (4) and melting (5), light while pouring
    // (5, stamped at the physics step's time).
    auto windows = StageWindows(reports);
    ASSERT_EQ(windows.size(), 5u);
    // One row per stage in playing order, with `every` counted in frames.
    const struct {
        HapticPreset preset;
        int every;
    } pulses[5] = {{HapticPreset::MediumImpact, 4},
                   {HapticPreset::MediumImpact, 10},
                   {HapticPreset::MediumImpact, 4},
                   {HapticPreset::MediumImpact, 5},
                   {HapticPreset::LightImpact, 5}};
    for (int stage = 0; stage < 5; ++stage) {
        auto times = PulsesIn(windows[stage], pulses[stage].preset);
        EXPECT_GE(times.size(), 3u) << "stage " << stage;
        // One physics step is taken off the bound because a pulse stamped at a step's time can lie
        // that much off the frame. With a step of 0.02 seconds, say, every 5th frame means at
        // least 0.083 - 0.02 = 0.063 seconds.
        EXPECT_GE(SmallestGap(times), pulses[stage].every * Frame - platform::Time::fixedDeltaTime)
            << "stage " << stage;
    }
    // The kinds may not mix: no light pulse before the pouring stage and no medium one during it.
    for (int stage = 0; stage < 4; ++stage)
        EXPECT_TRUE(PulsesIn(windows[stage], HapticPreset::LightImpact).empty()) << "stage " << stage;
    EXPECT_TRUE(PulsesIn(windows[4], HapticPreset::MediumImpact).empty());

    // The next level (the order starts again) opens its first stage at once.
    ASSERT_TRUE(world->RunUntil([] { return KUVO::PrefManager::gameLevel() == 3; }, 90));
    // `reports` refers to the recorder's own list, which has grown since its size was checked. Ten
    // end reports are the five from the first level and five more.
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const auto& r) { return !r.started; }), 10);
}

TEST_F(ADM1Level, ThePouredStreamStaysInViewAndCoolsAfterTheSpoonIsPutAway) {
    Play();
    ASSERT_TRUE(world->RunUntil([] { return ADM1Game::Level().isStagesFin; }, 60));
    auto stream = ADM1Game::Level().transform()->Find("Stream");
    ASSERT_TRUE(stream);
    auto material = stream->gameObject()->GetComponent<platform::MeshRenderer>()->sharedMaterial();
    // Read at the moment the stages finish, as the starting point for the cooling. If it were 0.8,
    // the value three seconds later would have to be below 0.5.
    float poured = material->GetFloat("_Metallic");
    world->RunFor(3);
    EXPECT_FALSE(ADM1Game::Level().kasikDokme->activeSelf()) << "the pouring spoon is put away";
    // activeInHierarchy also covers the parents, so this fails if the stream is hidden along with
    // something it hangs under.
    EXPECT_TRUE(stream->gameObject()->activeInHierarchy());
    EXPECT_LT(material->GetFloat("_Metallic"), poured - 0.3f) << "it cools toward its solid look";
}

TEST_F(ADM1Level, ThePlayerLeavesSpotsTheClothCannotReachAndWipesTheRest) {
    // Twenty-five spots: the last row lies beyond the cloth's reach; the cloth needs twenty.
    Play({.spots = 25, .noToBeCleaned = 20});
    ASSERT_TRUE(world->RunUntil([] { return ADM1Game::Level().isCleanFin; }, 60));
    EXPECT_TRUE(world->RunUntil([] { return ADM1Game::Level().isStagesFin; }, 60));
}

struct CountCase {
    content::ADM1Counts counts;
    std::string message;
};

class ADM1Builder : public testing_support::WorldTest, public testing::WithParamInterface<CountCase> {};

TEST_P(ADM1Builder, RefusesALevelWhoseClothCouldNeverEndItsCleaning) {
    auto c = GetParam();
    levels_testing::ExpectRefused([c](platform::GameObject& root) { content::BuildADM1(root, c.counts); }, c.message);
}

// The first case is one spot short, and a need of 0 is refused as a need for 75. The last has
// enough spots in total but only 20 in reach; the same 25 spots with a need of 20 are playable, as
// the test above shows.
INSTANTIATE_TEST_SUITE_P(
    Table, ADM1Builder,
    testing::Values(CountCase{{.spots = 19, .noToBeCleaned = 20},
                              "ADM1: the cloth needs 20 spots but the level has 19"},
                    CountCase{{.spots = 30, .noToBeCleaned = 0}, "ADM1: the cloth needs 75 spots but the level has 30"},
                    CountCase{{.spots = 25, .noToBeCleaned = 25},
                              "ADM1: the cloth needs 25 spots within its reach but the level has 20"}));

} // namespace
