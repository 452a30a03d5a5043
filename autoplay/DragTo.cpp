#include "autoplay/DragTo.h"

#include "autoplay/Sight.h"
#include "platform/base/Time.h"

namespace autoplay {

// Members initialise in declaration order, so object_ is already filled when pressAt_ falls back
// to it; the moved-from parameter would be empty.
DragTo::DragTo(Where object, Where target, float near, Where pressAt, float speed)
    : object_(std::move(object)), target_(std::move(target)), pressAt_(pressAt ? std::move(pressAt) : object_),
      near_(near), steer_(speed), result_(Result::Running) {}

namespace {
platform::Vector3 Ground(platform::Vector3 p) {
    p.y = 0;
    return p;
}
} // namespace

DragTo DragTo::OverGround(platform::Ref<platform::Transform> item, platform::Ref<platform::Transform> target,
                          float near) {
    // With y dropped, an item at height 2 directly above its target has no gap.
    return DragTo([item] { return Ground(item->position()); }, [target] { return Ground(target->position()); }, near,
                  [item] { return item->position(); });
}

bool DragTo::Step(Finger& finger) {
    if (result_ != Result::Running)
        return false;
    if (!finger.Down()) {
        steer_.Press(finger, Sight::PointOf(pressAt_()));
        return true;
    }
    if (arrivedAt_ < 0 && Steer::Gap(object_(), target_()) <= Sight::Pixels(near_))
        arrivedAt_ = platform::Time::fixedTime;
    if (arrivedAt_ >= 0) {
        // Held still over the target until physics has seen the object there (one step finds it entering the
        // target's trigger, the next staying in it), and let go just before a step, so physics also sees the
        // release before the object moves on.
        using platform::Time;
        const bool seen = Time::fixedTime >= arrivedAt_ + 2 * Time::fixedDeltaTime - 1e-9;
        const bool stepNext =
            Time::fixedTime + Time::fixedDeltaTime <= Time::time + Time::frameLength * Time::timeScale + 1e-9;
        if (!seen || !stepNext)
            return true;
        finger.Lift();
        result_ = Result::Arrived;
        return false;
    }
    if (steer_.Stalled()) {
        finger.Lift();
        result_ = Result::GaveUp;
        return false;
    }
    steer_.Step(finger, object_(), target_());
    return true;
}

} // namespace autoplay
