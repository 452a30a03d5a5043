/*
 * Applies one operation to the tweens whose target is the given pointer. Targets are compared by
 * address alone and are not dereferenced here.
 */
#include "platform/tween/TargetTweens.h"

#include <functional>

#include "platform/tween/TweenManager.h"

namespace platform {

namespace {
int ByTarget(const void* target, const std::function<void(TweenCore&)>& action) {
    // A null target reaches nothing; otherwise it would match any tween whose target() is null.
    if (!target)
        return 0;
    // The count that ForEach returns is passed on as the result of the public functions.
    return TweenManager::ForEach([target](const TweenCore& t) { return t.target() == target; }, action);
}
} // namespace

int DOKill(const void* target, bool complete) {
    return ByTarget(target, [complete](TweenCore& t) { t.Kill(complete); });
}
int DOComplete(const void* target) {
    return ByTarget(target, [](TweenCore& t) { t.Complete(); });
}
int DOPause(const void* target) {
    return ByTarget(target, [](TweenCore& t) { t.Pause(); });
}
int DOPlay(const void* target) {
    return ByTarget(target, [](TweenCore& t) { t.Play(); });
}
int DORestart(const void* target) {
    return ByTarget(target, [](TweenCore& t) { t.Restart(); });
}

} // namespace platform
