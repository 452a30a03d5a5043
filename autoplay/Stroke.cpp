/*
 * Plays a press, a run of moves and a lift over successive frames, and lets Strokes replay a
 * stored copy of the stroke whenever the current one ends.
 */
#include "autoplay/Stroke.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Sight.h"

namespace autoplay {

using namespace platform;

Stroke::Stroke(Vector2 from, Vector2 direction, float length, float speed, bool varied)
    : from_(from), direction_(glm::length(direction) > 0 ? glm::normalize(direction) : direction),
      length_(Sight::Pixels(length)), speed_(Sight::Pixels(speed)), varied_(varied), done_(length <= 0) {}

Stroke Stroke::Swipe(Vector2 from, Vector2 to, int frames) {
    // The constructor scales lengths with Pixels, so the distance is first put into its units: if
    // Pixels halves its input, 100 becomes 200 here and 100 again there.
    float length = glm::distance(from, to) * 1920.0f / Sight::Pixels(1920);
    return Stroke(from, to - from, length, length / static_cast<float>(std::max(frames, 1)));
}

bool Stroke::Step(Finger& finger) {
    if (done_)
        return false;
    if (!pressed_) {
        finger.Press(from_);
        pressed_ = true;
        return true;
    }
    if (travelled_ >= length_) {
        finger.Lift();
        done_ = true;
        return false;
    }
    float step = speed_;
    if (varied_)
        step *= 1 + 0.33f * std::sin(static_cast<float>(frame_) * 0.9f);
    ++frame_;
    step = std::min(step, length_ - travelled_);
    travelled_ += step;
    finger.MoveTo(finger.Position() + direction_ * step);
    return true;
}

void Strokes::Step(Finger& finger) {
    if (rest_.Step(finger, count_))
        return;
    if (!stroke_.Step(finger)) {
        ++count_;
        // The finished stroke has done_ set and would not press again, so a fresh copy replaces
        // it.
        stroke_ = first_;
    }
}

} // namespace autoplay
