#pragma once

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

// The ea levels' pose moves: a world position tween and a world rotation tween toward another transform's pose,
// both of one duration and the default easing. Callers chain on whichever end they need.
struct EaPose {
    platform::Tween move;
    platform::Tween turn;

    static EaPose To(platform::Transform* moved, const platform::Transform& pose, float duration);
};
