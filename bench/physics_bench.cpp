#include <benchmark/benchmark.h>

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr int Bodies = 500;
constexpr int Rays = 1000;

// A fresh engine with one physics step per frame, a ground box and 500 spheres and boxes in a loose grid above it.
void BuildScene() {
    Engine::Shutdown();
    Engine::Init();
    Time::frameLength = Time::fixedDeltaTime;
    auto* ground = GameObject::Create("ground")->AddComponent<BoxCollider>();
    ground->size = {60, 1, 60};
    ground->transform()->SetPosition({0, -0.5f, 0});
    for (int i = 0; i < Bodies; ++i) {
        auto* go = GameObject::Create("body");
        go->transform()->SetPosition({(i % 10) * 1.5f - 7, 1.f + (i / 100) * 1.5f, ((i / 10) % 10) * 1.5f - 7});
        if (i % 2)
            go->AddComponent<SphereCollider>()->radius = 0.5f;
        else
            go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }
}

void CastRays(benchmark::State& state) {
    int hits = 0;
    for (int r = 0; r < Rays; ++r) {
        Vector3 origin{(r % 40) * 0.4f - 8, 20, ((r / 40) % 25) * 0.64f - 8};
        RaycastHit hit;
        hits += Physics::Raycast(Ray(origin, Vec3::down), hit) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["hits/frame"] = hits;
}

// 500 bodies dropped onto the ground until they settle: 120 steps (2.4 s of game time).
void BM_FallingBodies(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        BuildScene();
        state.ResumeTiming();
        Engine::RunFrames(120);
    }
    state.counters["steps/s"] = benchmark::Counter(120.0 * state.iterations(), benchmark::Counter::kIsRate);
    Engine::Shutdown();
}
BENCHMARK(BM_FallingBodies)->Unit(benchmark::kMillisecond);

// One frame's 1,000 downward rays over the 500 bodies in mid-fall.
void BM_RaycastsPerFrame(benchmark::State& state) {
    BuildScene();
    Engine::RunFrames(30);
    for (auto _ : state)
        CastRays(state);
    state.SetItemsProcessed(state.iterations() * Rays);
    Engine::Shutdown();
}
BENCHMARK(BM_RaycastsPerFrame)->Unit(benchmark::kMicrosecond);

// A whole frame: one step of 500 falling bodies, then 1,000 rays.
void BM_FrameWithStepAndRays(benchmark::State& state) {
    BuildScene();
    for (auto _ : state) {
        if (Time::frameCount % 150 == 0) {
            state.PauseTiming();
            BuildScene();
            state.ResumeTiming();
        }
        Engine::RunFrame();
        CastRays(state);
    }
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithStepAndRays)->Unit(benchmark::kMillisecond);

} // namespace
