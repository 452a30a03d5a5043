/*
 * Times whole engine frames under two loads: components with per-frame callbacks, and components
 * holding many coroutines. Each benchmark starts the engine, builds its objects, runs two untimed
 * frames so that start-up work stays out of the figures, then times one frame per iteration.
 * Shutdown follows the timed loop.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Waits.h"

namespace {

using namespace platform;

struct Spinner : Behaviour {
    float angle = 0;
    void FixedUpdate() override { angle += 0.5f; }
    void Update() override { transform()->SetLocalPosition({angle, 0, 0}); }
    // The 0.1% cut keeps the angle bounded: with one fixed step per frame it levels off near 500,
    // where the loss equals the 0.5 gained.
    void LateUpdate() override { angle *= 0.999f; }
};

struct Sleeper : Behaviour {
    int count = 0;
    bool resume = false;
    void Start() override {
        for (int i = 0; i < count; ++i)
            StartCoroutine(resume ? EveryFrame() : Forever());
    }
    Routine Forever() { co_await WaitForSeconds{1e9}; }
    Routine EveryFrame() {
        for (;;)
            co_await NextFrame{};
    }
};

// One frame of 1,000 active behaviours under 100 parents (fixed, update and late-update callbacks).
void BM_Frame1000Behaviours(benchmark::State& state) {
    Engine::Init();
    for (int p = 0; p < 100; ++p) {
        auto* parent = GameObject::Create("parent");
        for (int i = 0; i < 10; ++i)
            GameObject::Create("spinner", parent->transform())->AddComponent<Spinner>();
    }
    Engine::RunFrames(2);
    for (auto _ : state)
        Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
    Engine::Shutdown();
}
BENCHMARK(BM_Frame1000Behaviours)->Unit(benchmark::kMicrosecond);

// One frame with 10,000 routines on 100 behaviours: all waiting (arg 0) or all resumed each frame (arg 1).
void BM_Frame10000Routines(benchmark::State& state) {
    Engine::Init();
    for (int i = 0; i < 100; ++i) {
        auto* s = GameObject::Create("sleeper")->AddComponent<Sleeper>();
        // Both fields must be set before the frames below run, because Start reads them once to
        // choose how many routines to start and which kind.
        s->count = 100;
        s->resume = state.range(0) == 1;
    }
    Engine::RunFrames(2);
    for (auto _ : state)
        Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Shutdown();
}
BENCHMARK(BM_Frame10000Routines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
