/*
 * Steers one target at a time: a stalled target is given up, a finished one is replaced by the
 * nearest still open, and the finger lifts when none remains. Stalling is checked before `Open`,
 * which reads `givenUp_`, so a replacement is picked in the same frame.
 */
#include "autoplay/Wipe.h"

#include <algorithm>
#include <limits>

#include "autoplay/Sight.h"
#include "platform/physics/Collider.h"

namespace autoplay {

using namespace platform;

Wipe::Wipe(Where tool, Where pressAt, std::vector<Ref<GameObject>> targets, Remaining remaining, float speed)
    : tool_(std::move(tool)), pressAt_(std::move(pressAt)), targets_(std::move(targets)),
      remaining_(remaining ? std::move(remaining) : Remaining(ToDo)), steer_(speed) {}

bool Wipe::ToDo(const Ref<GameObject>& target) {
    if (!Sight::Shown(target))
        return false;
    auto collider = target->GetComponent<Collider>();
    return !collider || collider->enabled();
}

bool Wipe::Open(const Ref<GameObject>& target) const {
    return remaining_(target) && std::find(givenUp_.begin(), givenUp_.end(), target) == givenUp_.end();
}

// Measured from the tool's present position; at equal distances the target listed first wins.
Ref<GameObject> Wipe::Nearest() const {
    Ref<GameObject> nearest;
    float best = std::numeric_limits<float>::max();
    Vector3 tool = tool_();
    for (const auto& target : targets_)
        if (Open(target))
            if (float d = glm::distance(target->transform()->position(), tool); d < best) {
                best = d;
                nearest = target;
            }
    return nearest;
}

bool Wipe::Step(Finger& finger) {
    // A default-constructed wipe has no tool and ends here, leaving the finger as it is.
    if (!tool_)
        return false;
    if (current_ && steer_.Stalled())
        givenUp_.push_back(current_);
    if (!current_ || !Open(current_)) {
        current_ = Nearest();
        steer_.Reset();
    }
    if (!current_) {
        finger.Lift();
        return false;
    }
    if (!finger.Down()) {
        steer_.Press(finger, Sight::PointOf(pressAt_()));
        pressed_ = true;
        return true;
    }
    if (!pressed_) {
        finger.Lift();
        return true;
    }
    steer_.Step(finger, tool_(), current_->transform()->position());
    return true;
}

} // namespace autoplay
