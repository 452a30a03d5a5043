#pragma once

#include <string>

namespace platform {

// What a layer of an animator is playing.
struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    // Clip time over clip length: keeps growing past 1 (the whole part counts passes).
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;

    // The state's name alone or "Layer.State".
    bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == layerName + "." + name); }
};

} // namespace platform
