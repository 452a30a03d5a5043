#pragma once

#include "platform/anim/Animation.h"

// Finger-driven clips: a drag sets a speed factor that plays a clip and moves its tool.
class FingerClip {
public:
    // The factor never goes past this, however fast the drag.
    static constexpr float MaxSpeed = 0.4f;

    // The finger's scaled movement clamped to 0 … MaxSpeed.
    static float Speed(float scaled);
    // Haptic pulses go out on every n-th frame while the finger drives something.
    static bool PulseFrame(int n);
    // The playhead of the player's clip.
    static platform::AnimationState& State(platform::Animation& player);
    // Puts the clip at its end and holds it there.
    static void HoldAtEnd(platform::Animation& player);
};
