/*
 * Turns a changed step into a lift and a short rest.
 */
#include "autoplay/PressAgain.h"

namespace autoplay {

bool PressAgain::Step(Finger& finger, int step) {
    changed_ = step != step_;
    if (changed_) {
        step_ = step;
        rest_ = restFrames_;
        finger.Lift();
    }
    // With 2 rest frames, the changing frame counts as the first.
    if (rest_ > 0) {
        --rest_;
        return true;
    }
    return false;
}

} // namespace autoplay
