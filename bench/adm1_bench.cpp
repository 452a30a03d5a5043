#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "autoplay/ADM1Player.h"
#include "autoplay/AutoPlayer.h"
#include "tests/game/mechanics/a_series/adm1/ADM1Game.h"

namespace {

using Clock = std::chrono::steady_clock;

// The whole ADM1 level under the automatic player, from the start screen to the last stage's end: the time of
// the level per iteration, the median and the slowest frame as counters.
void BM_ADM1Level(benchmark::State& state) {
    autoplay::ADM1Player::Register();
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<testing_support::TestWorld>();
        auto adm1 = std::make_unique<adm1_testing::ADM1Game>(*world);
        auto player = std::make_unique<autoplay::AutoPlayer>(
            world->input, autoplay::PlayChoices(autoplay::PlayChoices::Policy::claim, 1));
        player->Install();
        state.ResumeTiming();
        for (int frame = 0; frame < 60 * 60 && !adm1_testing::ADM1Game::Level().isStagesFin; ++frame) {
            auto begin = Clock::now();
            platform::Engine::RunFrame();
            frames.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        }
        state.PauseTiming();
        if (!adm1_testing::ADM1Game::Level().isStagesFin)
            state.SkipWithError("the level was not won");
        player.reset();
        adm1.reset();
        world.reset();
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames_per_level"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
    state.counters["frame_median_us"] = frames[frames.size() / 2];
    state.counters["frame_p99_us"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(BM_ADM1Level)->Unit(benchmark::kMillisecond);

// One frame of the game scene around a level with no mechanic: the part of an ADM1 frame that is not the level's.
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
