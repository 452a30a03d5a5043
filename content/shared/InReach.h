#pragma once

#include <cmath>

#include "platform/engine/Math.h"

namespace content {

// How many of `count` things, the i-th at `at(i)`, lie across the ground (x, z) within `reach` of the level's
// middle: what a tool held inside its drag circle can ever touch.
template <class At> int InReach(int count, At at, float reach) {
    int reachable = 0;
    for (int i = 0; i < count; ++i) {
        platform::Vector3 p = at(i);
        if (std::hypot(p.x, p.z) <= reach)
            ++reachable;
    }
    return reachable;
}

} // namespace content
