#pragma once

#include <string>

#include "platform/anim/Animator.h"

// A clip that shows a progress value: the state is held on layer 0 at that normalised time, so the
// clip never runs by itself; a state a trigger enters later plays normally.
class EScrubbedClip {
public:
    static void Show(platform::Animator& animator, const std::string& state, float progress);
};
