/*
 * Starts the position, rotation and, for cameras, field of view tweens side by side with one
 * duration, so they run together; the reference is read at the call, not followed afterwards.
 */
#include "game/mechanics/e_series/ECameraCut.h"

#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"

platform::Tween ECameraCut::To(platform::Transform& camera, const platform::Transform& reference, float duration) {
    platform::DOMove(&camera, reference.position(), duration);
    return platform::DORotateQuaternion(&camera, reference.rotation(), duration);
}

void ECameraCut::To(platform::Camera& camera, const platform::Camera& reference, float duration) {
    To(*camera.transform(), *reference.transform(), duration);
    platform::DOFieldOfView(&camera, reference.fieldOfView, duration);
}
