#include "autoplay/DragTo.h"

#include "autoplay/Sight.h"

namespace autoplay {

DragTo::DragTo(Where object, Where target, float near, Where pressAt, float speed)
    : object_(std::move(object)), target_(std::move(target)), pressAt_(pressAt ? std::move(pressAt) : object_),
      near_(near), steer_(speed), result_(Result::Running) {}

bool DragTo::Step(Finger& finger) {
    if (result_ != Result::Running)
        return false;
    if (!finger.Down()) {
        steer_.Press(finger, Sight::PointOf(pressAt_()));
        return true;
    }
    bool arrived = Steer::Gap(object_(), target_()) <= Sight::Pixels(near_);
    if (arrived || steer_.Stalled()) {
        finger.Lift();
        result_ = arrived ? Result::Arrived : Result::GaveUp;
        return false;
    }
    steer_.Step(finger, object_(), target_());
    return true;
}

} // namespace autoplay
