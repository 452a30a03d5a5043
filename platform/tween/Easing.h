#pragma once

#include "platform/tween/Ease.h"

namespace platform {

// The easing functions: progress t in [0, 1] to eased progress (0 at 0, 1 at 1; Back and Elastic
// overshoot, Flash ends at the start value when its count of flashes is even).
class Easing {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // overshootOrAmplitude: Back's overshoot, Elastic's amplitude, Flash's number of flashes.
    // period: Elastic's period (0 picks the usual one); Flash ignores it (every flash at full strength).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

private:
    static float Flash(float t, float flashes, Ease shape);
    static float Elastic(Ease ease, float t, float amplitude, float period);
    static float OutBounce(float t);
};

} // namespace platform
