#pragma once

#include <functional>

#include "autoplay/Finger.h"

namespace autoplay {

// Press at a point and keep the finger down until `until` holds, then lift. Given what the hold shows growing
// (a bar, a depth), a finger under which it stood still for half a second is lifted and pressed again, as a person
// would when the level did not take the press.
//   Hold melt({540, 960}, [] { return level->isEritmeFin; });
class Hold {
public:
    Hold() = default;
    Hold(platform::Vector2 at, std::function<bool()> until, std::function<float()> progress = {})
        : at_(at), until_(std::move(until)), progress_(std::move(progress)) {}

    // One frame; false once `until` held and the finger is up.
    bool Step(Finger& finger);

private:
    platform::Vector2 at_{0, 0};
    std::function<bool()> until_;
    std::function<float()> progress_;
    float best_ = 0;
    int still_ = 0;
};

} // namespace autoplay
