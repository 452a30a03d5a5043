#pragma once

#include "platform/engine/Math.h"

namespace platform {

// Seedable random numbers (deterministic runs).
class Random {
public:
    static void InitState(unsigned seed);
    // Integers: min inclusive, max exclusive (min when max <= min).
    static int Range(int min, int max);
    // Floats: both ends inclusive.
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
};

} // namespace platform
