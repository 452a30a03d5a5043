#pragma once

#include "autoplay/Finger.h"
#include "autoplay/Pace.h"

namespace autoplay {

// Closed-loop steering of something the held finger moves: each frame both ends are seen anew through the
// camera (which may have moved), and the finger moves by the gap between where the thing shows and where the
// target shows, at most `speed` pixels (of a screen 1920 high). Whatever maps the finger to the thing (an offset,
// a lag, a moving camera), the gap closes. The finger never leads the thing by more than `lead` pixels beyond
// where it first held it, and stays on the screen, so a thing held back (at the edge of its reach) does not send
// the finger away. It also tells when the gap has stopped closing.
class Steer {
public:
    explicit Steer(float speed = 30, int patience = 40, float lead = 120)
        : speed_(speed), patience_(patience), lead_(lead) {}

    // The gap in pixels between where the thing and the target show.
    static float Gap(const platform::Vector3& thing, const platform::Vector3& target);
    // One frame with the finger down; the gap in pixels before this frame's move.
    float Step(Finger& finger, const platform::Vector3& thing, const platform::Vector3& target);
    // The gap has not shrunk by a pixel for `patience` frames (more in a slowed game): the target is out of the
    // thing's reach.
    bool Stalled() const { return stalled_ > patience_ / Pace(); }
    // Starts watching a new target; `regrip` also takes the finger's offset from the thing afresh (a new press).
    void Reset(bool regrip = false);
    // A new press at `at`: the finger goes down there and the grip is taken afresh.
    void Press(Finger& finger, platform::Vector2 at) {
        finger.Press(at);
        Reset(true);
    }

private:
    float speed_;
    int patience_;
    float lead_;
    bool gripped_ = false;
    platform::Vector2 grip_{0, 0};
    float best_ = -1;
    int stalled_ = 0;
};

} // namespace autoplay
