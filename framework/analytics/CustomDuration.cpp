/*
 * Accumulates a level's play time frame by frame, in float precision.
 */
#include "framework/analytics/CustomDuration.h"

#include "platform/base/Time.h"

void CustomDuration::Tick() {
    duration += static_cast<float>(platform::Time::deltaTime);
}
