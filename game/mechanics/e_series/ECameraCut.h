#pragma once

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

// The E camera cut: the camera's position and rotation (and field of view) tweened together toward a
// reference over one duration, default easing. The caller's routine does not wait for it.
class ECameraCut {
public:
    // Returns the rotation tween, for a caller that chains on the cut.
    static platform::Tween To(platform::Transform& camera, const platform::Transform& reference, float duration);
    // With the reference camera's field of view.
    static void To(platform::Camera& camera, const platform::Camera& reference, float duration);
};
