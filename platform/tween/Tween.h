#pragma once

#include "platform/tween/TweenApi.h"

namespace platform {

// A handle to a tween or a sequence: DOMove(t, to, 1).SetEase(Ease::OutBack).OnComplete(fn).
class Tween : public TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenApi(std::move(core)) {}
};

} // namespace platform
