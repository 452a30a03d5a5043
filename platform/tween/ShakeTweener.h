#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Punches and shakes: the property leaves its start value through a row of offsets, one per
// equal segment of the duration (each segment eased), and the last offset is zero, so the tween
// ends exactly at the start value.
class ShakeTweener : public TweenCore {
public:
    // Offsets are added to a position or scale, or turn a rotation about its own axes (degrees).
    enum class Property { Vector, Rotation };

    using VectorGetter = std::function<Vector3()>;
    using VectorSetter = std::function<void(const Vector3&)>;
    using RotationGetter = std::function<Quaternion()>;
    using RotationSetter = std::function<void(const Quaternion&)>;

    ShakeTweener(VectorGetter getter, VectorSetter setter, std::vector<Vector3> offsets, float duration);
    ShakeTweener(RotationGetter getter, RotationSetter setter, std::vector<Vector3> offsets, float duration);

    // A punch toward `direction` and back past the start by `elasticity` (0..1), `vibrato`
    // swings a second, dying out.
    static std::vector<Vector3> PunchOffsets(const Vector3& direction, float duration, int vibrato, float elasticity);
    // Random directions scaled per axis by `strength`, each turned from the reverse of the last by
    // up to `randomness` degrees; `fadeOut` makes them die out.
    static std::vector<Vector3> ShakeOffsets(const Vector3& strength, float duration, int vibrato, float randomness,
                                             bool fadeOut);

protected:
    void Startup() override;
    void ApplyAt(double position, int loop) override;

private:
    void Write(const Vector3& offset);

    Property property_;
    VectorGetter vectorGetter_;
    VectorSetter vectorSetter_;
    RotationGetter rotationGetter_;
    RotationSetter rotationSetter_;
    std::vector<Vector3> offsets_;
    Vector3 startVector_{0, 0, 0};
    Quaternion startRotation_{1, 0, 0, 0};
};

} // namespace platform
