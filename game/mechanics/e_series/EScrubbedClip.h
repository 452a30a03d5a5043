#pragma once

#include <string>

#include "platform/anim/Animator.h"

// A clip that shows a progress value: the state is played on layer 0 at that normalised time, with the
// animator frozen so the clip never runs by itself.
class EScrubbedClip {
public:
    static void Show(platform::Animator& animator, const std::string& state, float progress);
};
