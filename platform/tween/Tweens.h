#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// Value tweens, sequences and the operations on tweens by id. Operations by target are the
// DOKill/DOPause/... functions (TargetTweens.h). Only top-level tweens are found (not those
// inside a sequence).
class Tweens {
public:
    // Tweens whatever the getter reads and the setter writes; T (float, int, Vector2, Vector3,
    // Color) is the end value's type.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto core = std::make_shared<PropertyTweener<T>>(
            std::move(getter), [set = std::move(setter)](const T& v) { set(v); }, end, duration);
        return Start(core);
    }

    // Registers a new tween core and hands out its handle.
    static Tween Start(const std::shared_ptr<TweenCore>& core);

    static int Kill(const TweenId& id, bool complete = false);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static int Restart(const TweenId& id);
    static int Complete(const TweenId& id);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    // A live tween with this id is playing.
    static bool IsTweening(const TweenId& id);
    static int TotalActiveTweens() { return TweenManager::ActiveCount(); }

    // An empty sequence, playing (defined last: its name is also the handle's type).
    static platform::Sequence Sequence();
};

} // namespace platform
