#pragma once

#include <functional>

#include "autoplay/Finger.h"

namespace autoplay {

// Press at a point and keep the finger down until `until` holds, then lift.
//   Hold melt({540, 960}, [] { return level->isEritmeFin; });
class Hold {
public:
    Hold() = default;
    Hold(platform::Vector2 at, std::function<bool()> until) : at_(at), until_(std::move(until)) {}

    // One frame; false once `until` held and the finger is up.
    bool Step(Finger& finger);

private:
    platform::Vector2 at_{0, 0};
    std::function<bool()> until_;
};

} // namespace autoplay
