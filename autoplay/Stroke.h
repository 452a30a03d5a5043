#pragma once

#include "autoplay/Finger.h"
#include "autoplay/PressAgain.h"

namespace autoplay {

// A straight stroke: press at `from`, move `length` pixels along `direction` at `speed` pixels a frame, lift.
// Lengths and speeds are pixels of a screen 1920 high. With `varied` the speed swings by a third around `speed`
// from frame to frame, as a hand's does (never stopping), so a level's "finger held still" check does not fire.
//   Stroke down({540, 1400}, {0, -1}, 900, 24);   ... while (down.Step(finger)) per frame
class Stroke {
public:
    Stroke() = default;
    Stroke(platform::Vector2 from, platform::Vector2 direction, float length, float speed, bool varied = false);
    // A quick stroke from one point to another in `frames` frames.
    static Stroke Swipe(platform::Vector2 from, platform::Vector2 to, int frames = 6);

    // One frame: press, then move, then lift; false once the finger is up again (and for an empty stroke).
    bool Step(Finger& finger);

private:
    platform::Vector2 from_{0, 0};
    platform::Vector2 direction_{0, 0};
    float length_ = 0;
    float speed_ = 0;
    bool varied_ = false;
    bool pressed_ = false;
    bool done_ = true;
    float travelled_ = 0;
    int frame_ = 0;
};

// One stroke again and again, the finger up for a moment between strokes, as a hand scrubbing back and forth.
//   Strokes brush(Stroke({540, 1400}, {0, -1}, 800, 16, true));   ... brush.Step(finger) per frame
class Strokes {
public:
    Strokes() = default;
    explicit Strokes(const Stroke& stroke) : first_(stroke), stroke_(stroke) {}

    void Step(Finger& finger);
    // Strokes finished so far.
    int count() const { return count_; }

private:
    Stroke first_;
    Stroke stroke_;
    PressAgain rest_;
    int count_ = 0;
};

} // namespace autoplay
