/*
 * Makes the tweens of a transform's position, rotation and scale. The public functions choose a
 * getter, a setter and world or local space; the helpers check the transform, build a
 * PropertyTweener, RotationTweener or ShakeTweener, and pass it to Started, which ties it to the
 * transform and starts it. The lambdas keep the raw transform pointer, so the tween depends on the
 * Life() token to know whether the transform still exists.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/engine/Transform.h"
#include "platform/tween/PropertyTweener.h"
#include "platform/tween/RotationTweener.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/Tweens.h"

namespace platform {

namespace {

// Returns the pointer so that the check can stand inside an argument list.
Transform* Need(Transform* t) {
    if (!t)
        throw NullReference("Transform", "");
    return t;
}

// Calls t->Life(), so t must have passed Need first. The target is set before the start, so the
// tween already carries its target and token when Tweens::Start receives it.
Tween Started(Transform* t, std::shared_ptr<TweenCore> core) {
    core->SetTarget(t, t->Life());
    return Tweens::Start(core);
}

// Callers have to name T, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween Property(Transform* t, std::function<T()> get, std::function<void(const T&)> set, T to, float duration) {
    Need(t);
    return Started(t, std::make_shared<PropertyTweener<T>>(std::move(get), std::move(set), to, duration));
}

// One axis of a vector property, keeping the other two as they are at each step.
Tween Axis(Transform* t, bool local, int axis, float to, float duration) {
    // axis indexes the vector: 0 is x, 1 is y, 2 is z.
    auto get = [t, local, axis] { return (local ? t->localPosition() : t->position())[axis]; };
    auto set = [t, local, axis](const float& v) {
        // Reading the whole position afresh lets an x tween and a y tween run on the same
        // transform together; a position stored at the start would undo the other's steps.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    };
    return Property<float>(t, get, set, to, duration);
}

// Handles both spaces with one pair of lambdas; mode goes to the tweener unchanged and decides
// there how the Euler angles are read.
Tween Rotation(Transform* t, bool local, const Vector3& to, float duration, RotateMode mode) {
    Need(t);
    auto get = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto set = [t, local](const Quaternion& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    return Started(t, std::make_shared<RotationTweener>(get, set, to, duration, mode));
}

// scale chooses between local scale and local position, which can share this helper because their
// offsets are simply added to the start vector.
Tween VectorShake(Transform* t, bool scale, std::vector<Vector3> offsets, float duration) {
    Need(t);
    auto get = [t, scale] { return scale ? t->localScale() : t->localPosition(); };
    auto set = [t, scale](const Vector3& v) { scale ? t->SetLocalScale(v) : t->SetLocalPosition(v); };
    return Started(t, std::make_shared<ShakeTweener>(get, set, std::move(offsets), duration));
}

// Kept apart from VectorShake because the getter and setter deal in quaternions, which selects the
// other ShakeTweener constructor; the offsets are then Euler degrees applied after the start
// rotation.
Tween RotationShake(Transform* t, std::vector<Vector3> offsets, float duration) {
    Need(t);
    auto get = [t] { return t->localRotation(); };
    auto set = [t](const Quaternion& q) { t->SetLocalRotation(q); };
    return Started(t, std::make_shared<ShakeTweener>(get, set, std::move(offsets), duration));
}

} // namespace

// Tweens all three components together, so unlike the single-axis versions it overwrites the whole
// world position at each step.
Tween DOMove(Transform* t, const Vector3& to, float duration) {
    return Property<Vector3>(
        t, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
}
Tween DOMoveX(Transform* t, float to, float duration) {
    return Axis(Need(t), false, 0, to, duration);
}
Tween DOMoveY(Transform* t, float to, float duration) {
    return Axis(Need(t), false, 1, to, duration);
}
Tween DOMoveZ(Transform* t, float to, float duration) {
    return Axis(Need(t), false, 2, to, duration);
}

// Same as DOMove but relative to the parent, so the object still follows a parent that moves
// during the tween.
Tween DOLocalMove(Transform* t, const Vector3& to, float duration) {
    return Property<Vector3>(
        t, [t] { return t->localPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); }, to, duration);
}
Tween DOLocalMoveX(Transform* t, float to, float duration) {
    return Axis(Need(t), true, 0, to, duration);
}
Tween DOLocalMoveY(Transform* t, float to, float duration) {
    return Axis(Need(t), true, 1, to, duration);
}
Tween DOLocalMoveZ(Transform* t, float to, float duration) {
    return Axis(Need(t), true, 2, to, duration);
}

// The Euler target goes through RotationTweener and not Property, since the modes need the angles
// themselves: full turns cannot be told apart once they are a quaternion.
Tween DORotate(Transform* t, const Vector3& to, float duration, RotateMode mode) {
    return Rotation(t, false, to, duration, mode);
}
Tween DOLocalRotate(Transform* t, const Vector3& to, float duration, RotateMode mode) {
    return Rotation(t, true, to, duration, mode);
}
// The target is a finished rotation, so no RotateMode applies and the blending is left to
// TweenTraits<Quaternion>.
Tween DORotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    return Property<Quaternion>(
        t, [t] { return t->rotation(); }, [t](const Quaternion& q) { t->SetRotation(q); }, to, duration);
}
Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    return Property<Quaternion>(
        t, [t] { return t->localRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); }, to, duration);
}

Tween DOScale(Transform* t, const Vector3& to, float duration) {
    return Property<Vector3>(
        t, [t] { return t->localScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, to, duration);
}
Tween DOScale(Transform* t, float to, float duration) {
    // Vector3(to) sets all three axes to the same value and also selects the vector overload;
    // passing the float on would call this function again.
    return DOScale(t, Vector3(to), duration);
}

Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The offsets are worked out before VectorShake checks t. They do not touch the transform, so
    // a null one still ends in the throw. One second at vibrato 10 gives 10 offsets, the last of
    // them zero.
    return VectorShake(t, false, ShakeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration);
}
Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // punch is read as Euler degrees here, so (0, 0, 30) swings first to 30 degrees about the
    // object's own z axis.
    return RotationShake(t, ShakeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration);
}
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the scale and does not multiply it: 0.2 on a scale of 1 peaks at 1.2,
    // on a scale of 3 at 3.2.
    return VectorShake(t, true, ShakeTweener::PunchOffsets(punch, duration, vibrato, elasticity), duration);
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The explicit Vector3 leads to the per-axis overload below; a plain float would come back to
    // this one.
    return DOShakePosition(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    // The random offsets are drawn once, at this call, and stored in the tween, so its later
    // passes repeat the same shake while a new call gives a different one.
    return VectorShake(t, false, ShakeTweener::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut),
                       duration);
}
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    // Each offset is a unit direction times strength, taken as Euler degrees, so no axis turns
    // further than its own strength at the ends of the swings.
    return RotationShake(t, ShakeTweener::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), duration);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    // Each axis is scaled by its own strength, so a strength of (1, 1, 0) leaves the z scale at
    // its start value throughout.
    return VectorShake(t, true, ShakeTweener::ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), duration);
}

} // namespace platform
