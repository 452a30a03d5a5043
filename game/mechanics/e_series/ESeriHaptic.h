#pragma once

#include <limits>

// The E levels' throttled medium pulse: called on every frame, physics step or drag event of action, it pulses
// about every 0.2 s and never twice within 0.2 s of game time, however many callers share it.
class ESeriHaptic {
public:
    float hapticTimer = 0;

    // Adds `dt` (the frame time; in a physics step the step length); pulses once the sum exceeds 0.2 s.
    void SeriHaptic(float dt);

private:
    double lastPulse_ = -std::numeric_limits<double>::infinity();
};
