/*
 * Checks the end condition first, then presses a lifted finger, else watches progress for a stall.
 */
#include "autoplay/Hold.h"

namespace autoplay {

namespace {
// Half a second at 60 frames a second.
constexpr int StillFrames = 30;
} // namespace

bool Hold::Step(Finger& finger) {
    // A default-built Hold has no condition, so it ends at once.
    if (!until_ || until_()) {
        finger.Lift();
        return false;
    }
    if (!finger.Down()) {
        finger.Press(at_);
        best_ = progress_ ? progress_() : 0;
        still_ = 0;
        return true;
    }
    if (!progress_)
        return true;
    if (float now = progress_(); now > best_) {
        best_ = now;
        still_ = 0;
    } else if (++still_ > StillFrames) {
        // Still returns true: the next call finds the finger up, presses again and restarts the
        // baseline.
        finger.Lift();
    }
    return true;
}

} // namespace autoplay
