/*
 * Keeps the list of running tweens and drives it from one frame hook. Add installs the hook and
 * the shutdown handler on demand, Advance moves each live tween and then drops the dead and nested
 * ones, and Reset empties the list at shutdown.
 */
#include "platform/tween/TweenManager.h"

#include <vector>

#include "platform/base/Time.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
struct ManagerState {
    bool installed = false;
    bool resetRegistered = false;
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

ManagerState& S() {
    static ManagerState s;
    return s;
}

bool Live(const std::shared_ptr<TweenCore>& t) {
    return t->active() && !t->nested();
}
} // namespace

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
    auto& s = S();
    if (!s.resetRegistered) {
        s.resetRegistered = true;
        Engine::OnShutdown(&TweenManager::Reset);
    }
    if (!s.installed) {
        s.installed = true;
        Engine::AddHook(FramePhase::AfterUpdate, &TweenManager::Advance);
    }
    s.tweens.push_back(tween);
}

int TweenManager::ForEach(const std::function<bool(const TweenCore&)>& match,
                          const std::function<void(TweenCore&)>& action) {
    // Actions can run callbacks that add tweens and reallocate the list, so the loop walks a copy.
    // Live is tested at each turn, which skips tweens killed by an earlier action.
    auto snapshot = S().tweens;
    int n = 0;
    for (auto& t : snapshot)
        if (Live(t) && match(*t)) {
            ++n;
            action(*t);
        }
    return n;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : S().tweens)
        n += Live(t) ? 1 : 0;
    return n;
}

void TweenManager::Advance() {
    auto& s = S();
    // Tweens added by callbacks during this pass wait for the next frame.
    size_t count = s.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The copied pointer keeps the tween alive and valid if a callback grows the vector.
        auto tween = s.tweens[i];
        if (Live(tween))
            tween->Advance(tween->unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
    }
    std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& t) { return !Live(t); });
}

void TweenManager::Reset() {
    auto& s = S();
    auto tweens = std::move(s.tweens);
    s.tweens.clear();
    for (auto& t : tweens)
        t->KillQuietly();
    // Only the hook flag is cleared: the next Add hooks in again, while Reset stays registered
    // once.
    s.installed = false;
}

} // namespace platform
