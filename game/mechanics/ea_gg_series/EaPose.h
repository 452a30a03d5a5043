#pragma once

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

// The ea levels' pose moves: a position tween and a rotation tween toward another transform's pose, both of one
// duration and the default easing, the move made first. Callers chain on whichever end they need.
struct EaPose {
    platform::Tween move;
    platform::Tween turn;

    // World position and rotation.
    static EaPose To(platform::Transform* moved, const platform::Transform& pose, float duration);
    // Local position and rotation.
    static EaPose Local(platform::Transform* moved, const platform::Transform& pose, float duration);
};
