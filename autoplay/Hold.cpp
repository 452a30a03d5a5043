/*
 * Keeps the finger down at one point until a condition is met; an unset condition ends the hold at
 * once.
 */
#include "autoplay/Hold.h"

namespace autoplay {

bool Hold::Step(Finger& finger) {
    if (!until_ || until_()) {
        finger.Lift();
        return false;
    }
    if (!finger.Down())
        finger.Press(at_);
    return true;
}

} // namespace autoplay
