#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Tweens a rotation toward Euler angles: Fast and FastBeyond360 move the start's Euler angles
// by the difference (Fast takes each axis the short way), the axis-add modes turn by the target
// around world or own axes.
class RotationTweener : public TweenCore {
public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    RotationTweener(Getter getter, Setter setter, const Vector3& endEuler, float duration, RotateMode mode);

    void From(bool isRelative) override;
    void From(const TweenValue& from, bool isRelative) override;

protected:
    void Startup() override;
    void ApplyAt(double position, int loop) override;

private:
    void StartFrom(const Vector3& euler, bool isRelative);

    Getter getter_;
    Setter setter_;
    Vector3 end_;
    RotateMode mode_;
    Quaternion startRotation_{1, 0, 0, 0};
    Vector3 start_{0, 0, 0};
    Vector3 change_{0, 0, 0};
    Vector3 from_{0, 0, 0};
    bool hasFrom_ = false;
};

} // namespace platform
