#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "autoplay/AutoPlayer.h"
#include "autoplay/LevelFamilies.h"
#include "tests/game/support/LevelGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// One registered family's level under its player, from the start screen to its last stage's end report: the
// wall time of the level per iteration, the median and 99th-percentile frame as counters.
void BM_Level(benchmark::State& state, const std::string& family) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<testing_support::TestWorld>();
        autoplay::LevelFamilies::Register();
        auto asset = game_testing::CatalogueEntry(family);
        if (!asset) {
            state.SkipWithError("the family has no catalogue entry");
            return;
        }
        auto game = std::make_unique<game_testing::LevelGame>(*world, asset);
        auto player = std::make_unique<autoplay::AutoPlayer>(
            world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
        player->Install();
        auto won = [&] {
            const auto& reports = game->analytics->reports;
            return std::count_if(reports.begin(), reports.end(), [](const auto& r) { return !r.started; }) >=
                   asset->stagesCount;
        };
        state.ResumeTiming();
        for (int frame = 0; frame < 120 * 60 && !won(); ++frame) {
            auto begin = Clock::now();
            platform::Engine::RunFrame();
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
        state.PauseTiming();
        if (!won())
            state.SkipWithError("the level was not won");
        player.reset();
        game.reset();
        world.reset();
        state.ResumeTiming();
    }
    if (frames.empty())
        return;
    std::sort(frames.begin(), frames.end());
    state.counters["frames_per_level"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["frame_median_us"] = frames[frames.size() / 2];
    state.counters["frame_p99_us"] = frames[frames.size() * 99 / 100];
}

// One row per registered level family.
const bool registered = [] {
    for (const auto& family : autoplay::LevelFamilies::All())
        benchmark::RegisterBenchmark(("BM_Level/" + family.prefabName).c_str(), BM_Level, family.prefabName)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// One frame of the game scene around a level with no mechanic: the part of a level's frame that is the core's.
void BM_GameSceneFrame(benchmark::State& state) {
    testing_support::TestWorld world;
    game_testing::GameWorld game(world);
    game.Start({{"Plain", 5}});
    game.Tap(UIMANAGER_G::_instance->_ingame.TaptoStartButton);
    world.RunFrames(60);
    for (auto _ : state)
        platform::Engine::RunFrame();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
