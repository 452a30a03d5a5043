/*
 * Turns a rotation by eased Euler angles. Startup captures the start rotation and works out
 * change_, whose meaning depends on the mode, and ApplyAt rebuilds the rotation from that start at
 * each step, so errors do not build up.
 */
#include "platform/tween/RotationTweener.h"

#include "platform/base/Log.h"

namespace platform {

RotationTweener::RotationTweener(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode)
    : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(endEuler), mode_(mode) {}

void RotationTweener::StartFrom(const Vector3& euler, bool isRelative) {
    Vector3 current = Quat::EulerAngles(getter_());
    // In From(bool) euler refers to end_, so from_ has to be set before end_ changes.
    from_ = isRelative ? current + euler : euler;
    end_ = current;
    hasFrom_ = true;
    setter_(Quat::Euler(from_));
}

void RotationTweener::From(bool isRelative) {
    StartFrom(end_, isRelative);
}

void RotationTweener::From(const TweenValue& from, bool isRelative) {
    if (auto* v = std::get_if<Vector3>(&from))
        StartFrom(*v, isRelative);
    else
        Log::Warning("From: a rotation tween starts from Euler angles");
}

void RotationTweener::Startup() {
    startRotation_ = getter_();
    start_ = hasFrom_ ? from_ : Quat::EulerAngles(startRotation_);
    if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
        // Here the target is itself the turn, so no difference from the start is taken.
        change_ = end_;
    } else {
        change_ = (relative && !hasFrom_ ? start_ + end_ : end_) - start_;
        if (mode_ == RotateMode::Fast && !relative)
            for (int i = 0; i < 3; ++i)
                change_[i] = Mathf::DeltaAngle(0, change_[i]);
    }
    if (speedBased)
        duration = duration > 0 ? glm::length(change_) / duration : 0;
}

void RotationTweener::ApplyAt(double position, int loop) {
    Vector3 turn = change_ * Eased(position, loop);
    switch (mode_) {
    case RotateMode::WorldAxisAdd:
        // A factor on the left turns about the world axes; on the right, as below, about the
        // object's own.
        setter_(Quat::Euler(turn) * startRotation_);
        break;
    case RotateMode::LocalAxisAdd:
        setter_(startRotation_ * Quat::Euler(turn));
        break;
    default:
        setter_(Quat::Euler(start_ + turn));
    }
}

} // namespace platform
