#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenCore.h"

namespace platform {

// Every top-level tween, advanced once per frame after the updates, routines and tasks (scaled
// time, or unscaled for tweens told so). A tween made during a frame's advance (in a callback)
// first moves in the next frame's. The frame hook is installed on first use and again after each
// engine shutdown, which kills every tween quietly.
class TweenManager {
public:
    static void Add(const std::shared_ptr<TweenCore>& tween);
    // Runs `action` on every live top-level tween `match` accepts; returns how many matched.
    static int ForEach(const std::function<bool(const TweenCore&)>& match,
                       const std::function<void(TweenCore&)>& action);
    static int ActiveCount();

private:
    static void Advance();
    static void Reset();
};

} // namespace platform
