#pragma once

#include <initializer_list>

#include "platform/anim/Animation.h"

// Finger-driven clips: a drag sets a speed factor that plays a clip and moves its tool. The forms below return
// the clip speed (or the filled value) for the caller to set, so they serve single clips and animators alike.
class FingerClip {
public:
    // The factor never goes past this, however fast the drag.
    static constexpr float MaxSpeed = 0.4f;
    // A stretch of a clip's time in seconds that plays on by itself.
    struct Window {
        double from = 0;
        double to = 0;
    };

    // The finger's scaled movement clamped to 0 … MaxSpeed.
    static float Speed(float scaled);
    // The scrub factor of this frame: diffY × frame time × c (c < 0 for a downward drag), clamped to 0 … MaxSpeed.
    static float Scrub(float diffY, float c);
    // Scrub to a threshold: the clip plays at Scrub(diffY, c) × m with a medium pulse on every 4th frame while
    // it moves; whether its normalised time has reached `end`.
    static bool ScrubTo(platform::AnimationState& clip, float diffY, float c, float m, double end);
    // Keep-last-speed (the lash comb): while held, a positive factor plays at factor × m and a resting finger
    // keeps `last`; released, 0.
    static float KeepLast(float last, bool held, float diffY, float c, float m);
    // The ADM7 squeeze: while held, an upward drag plays at min(diffY × frame time, 1.3) and a resting or
    // downward finger keeps `last`; released, 0.
    static float ADM7Squeeze(float last, bool held, float diffY);
    // `fixed` inside any window of the clip's time, `speed` outside them.
    static float InWindows(double time, float speed, std::initializer_list<Window> windows, float fixed = 2);
    // Hold-to-fill, one held frame: v eased toward `target` by clamp01(frame time × rate).
    static float Fill(float v, float target, float rate);
    // Hold-to-fill at a constant rate per second, never past `end`.
    static float FillLinear(float v, float perSecond, float end);
    // Haptic pulses go out on every n-th frame while the finger drives something.
    static bool PulseFrame(int n);
    // The playhead of the player's clip.
    static platform::AnimationState& State(platform::Animation& player);
    // Puts the clip at its end and holds it there.
    static void HoldAtEnd(platform::Animation& player);
};
