#pragma once

#include <cmath>

#include "platform/engine/Math.h"

namespace content {

// The plane a reach is measured across: the ground (x, z) or an upright face (x, y).
enum class Across { Ground, Face };

// How many of `count` things, the i-th at `at(i)`, lie across `across` within `reach` of the level's middle: what
// a tool held inside its drag circle can ever touch.
template <class At> int InReach(int count, At at, float reach, Across across = Across::Ground) {
    int reachable = 0;
    for (int i = 0; i < count; ++i) {
        platform::Vector3 p = at(i);
        if (std::hypot(p.x, across == Across::Ground ? p.z : p.y) <= reach)
            ++reachable;
    }
    return reachable;
}

} // namespace content
