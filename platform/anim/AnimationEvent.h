#pragma once

#include <string>

namespace platform {

// A named call at a time of a clip, sent to the receivers on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

} // namespace platform
