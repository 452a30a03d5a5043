#pragma once

namespace platform {

// One key of an animation curve: value at a time, with the slopes arriving and leaving.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

} // namespace platform
