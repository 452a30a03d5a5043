#pragma once

#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

// The E camera cut: the camera's position and rotation (and field of view) tweened together toward a
// reference over one duration, default easing. The caller's routine does not wait for it.
class ECameraCut {
public:
    static void To(platform::Transform& camera, const platform::Transform& reference, float duration);
    // With the reference camera's field of view.
    static void To(platform::Camera& camera, const platform::Camera& reference, float duration);
};
