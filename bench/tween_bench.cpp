/*
 * Measures the frame cost of tweens on 1,000 transforms, first with tweens that loop without end,
 * then with tweens created anew before each frame. Both benchmarks silence stderr logging, start
 * the engine and create one object per tween outside the timed loop. In the second, making the
 * tweens is part of the measured time.
 */
#include <benchmark/benchmark.h>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

constexpr int kTweens = 1000;

std::vector<Transform*> Targets() {
    std::vector<Transform*> out;
    for (int i = 0; i < kTweens; ++i)
        out.push_back(GameObject::Create("t")->transform());
    return out;
}

// One frame with 1,000 endless tweens running (moves, rotations, scales and a sequence in four).
void BM_FrameWith1000Tweens(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::Init();
    auto targets = Targets();
    for (int i = 0; i < kTweens; ++i) {
        Transform* t = targets[i];
        // The remainder gives 250 tweens of each kind. A loop count of -1 keeps them running, so
        // the load stays the same however many iterations are timed.
        switch (i % 4) {
        case 0:
            DOMove(t, {1, 2, 3}, 1).SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            DOLocalRotate(t, {0, 180, 0}, 1).SetLoops(-1, LoopType::Restart);
            break;
        case 2:
            DOScale(t, 2, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
            break;
        default:
            Tweens::Sequence().Append(DOMoveX(t, 1, 0.5f)).Append(DOMoveY(t, 1, 0.5f)).SetLoops(-1);
        }
    }
    for (auto _ : state)
        Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWith1000Tweens);

// 1,000 short tweens made, run and auto-killed every frame (callbacks included).
void BM_FrameMaking1000Tweens(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Engine::Init();
    auto targets = Targets();
    // The callbacks capture this by reference, so it has to outlive every frame that may run them.
    long completed = 0;
    for (auto _ : state) {
        for (Transform* t : targets)
            DOLocalMove(t, {1, 1, 1}, 0.01f).OnComplete([&completed] { ++completed; });
        Engine::RunFrame();
    }
    benchmark::DoNotOptimize(completed);
    state.SetItemsProcessed(state.iterations() * kTweens);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameMaking1000Tweens);

} // namespace
