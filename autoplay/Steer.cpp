/*
 * Turns the gap seen on the screen into one bounded finger move per frame; the grip taken on the
 * first step limits that move, and the best gap so far tells whether progress has stopped.
 */
#include "autoplay/Steer.h"

#include "autoplay/Sight.h"

#include <algorithm>

#include "platform/engine/Screen.h"

namespace autoplay {

using namespace platform;

float Steer::Gap(const Vector3& thing, const Vector3& target) {
    return glm::distance(Sight::PointOf(target), Sight::PointOf(thing));
}

float Steer::Step(Finger& finger, const Vector3& thing, const Vector3& target) {
    Vector2 shown = Sight::PointOf(thing);
    if (!gripped_) {
        grip_ = finger.Position() - shown;
        gripped_ = true;
    }
    Vector2 gap = Sight::PointOf(target) - shown;
    float length = glm::length(gap);
    // A gain counts only when it beats the best by more than a pixel: after a best of 50, a gap of
    // 49.5 still adds to the stall count.
    if (best_ < 0 || length < best_ - 1) {
        best_ = length;
        stalled_ = 0;
    } else {
        ++stalled_;
    }
    float limit = Sight::Pixels(speed_);
    Vector2 next = finger.Position() + (length > limit ? gap * (limit / length) : gap);
    Vector2 held = shown + grip_;
    Vector2 lead = next - held;
    float most = Sight::Pixels(lead_);
    if (glm::length(lead) > most)
        next = held + lead * (most / glm::length(lead));
    next.x = std::clamp(next.x, 0.0f, static_cast<float>(Screen::width - 1));
    next.y = std::clamp(next.y, 0.0f, static_cast<float>(Screen::height - 1));
    finger.MoveTo(next);
    return length;
}

void Steer::Reset(bool regrip) {
    best_ = -1;
    stalled_ = 0;
    // Without a regrip the old offset stays, so a finger still down can go on to another target.
    if (regrip)
        gripped_ = false;
}

} // namespace autoplay
