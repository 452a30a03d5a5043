#include "game/mechanics/e_series/ESeriHaptic.h"

#include "game/services/HapticMngr.h"
#include "platform/base/Time.h"

namespace {
constexpr float Gap = 0.2f;
} // namespace

void ESeriHaptic::SeriHaptic(float dt) {
    hapticTimer += dt;
    // Callers in both the frame and the physics step add up faster than time passes.
    if (hapticTimer <= Gap || platform::Time::time - lastPulse_ < Gap)
        return;
    KUVO::HapticMngr::HapticMedium();
    lastPulse_ = platform::Time::time;
    hapticTimer = 0;
}
