/*
 * Keeps one shared list of clip players and evaluates them from a frame hook. Add registers the
 * hook when needed; Run drops dead players, then steps the active ones; Reset empties the list on
 * shutdown.
 */
#include "platform/anim/AnimationLoop.h"

#include <vector>

#include "platform/anim/ClipPlayer.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
struct LoopState {
    bool installed = false;
    // Survives Reset, so the shutdown callback is registered once while the frame hook is
    // installed anew.
    bool resetRegistered = false;
    std::vector<Ref<ClipPlayer>> players;
};

LoopState& S() {
    static LoopState s;
    return s;
}
} // namespace

void AnimationLoop::Add(ClipPlayer* player) {
    auto& s = S();
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        Engine::OnShutdown(&AnimationLoop::Reset);
    }
    if (!s.installed) {
        s.installed = true;
        Engine::AddHook(FramePhase::Animation, &AnimationLoop::Run);
    }
    s.players.emplace_back(player);
}

void AnimationLoop::Run() {
    auto& s = S();
    std::erase_if(s.players, [](const Ref<ClipPlayer>& p) { return !p; });
    // Iterating a copy lets an Evaluate call add players without invalidating the loop; those
    // start with the next run.
    auto snapshot = s.players;
    float dt = static_cast<float>(Time::deltaTime);
    for (auto& p : snapshot) {
        ClipPlayer* player = p.Get();
        if (!player || !player->gameObject() || !player->isActiveAndEnabled())
            continue;
        Engine::RunGuarded(player, "Evaluate", [player, dt] { player->Evaluate(dt); });
    }
}

void AnimationLoop::Reset() {
    auto& s = S();
    s.players.clear();
    s.installed = false;
}

} // namespace platform
