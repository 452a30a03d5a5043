#pragma once

// What one drag event adds to an E level's progress, scaled to a 1080-pixel screen.
class EDragRate {
public:
    // frame time × |1080 / screen height × delta × 0.015| × k; delta in pixels along the level's axis.
    static float Step(float delta, float k);
    // The bag runner's: 1080 / screen width × delta x × 0.015, without the frame time.
    static float RunnerStep(float deltaX);
};
