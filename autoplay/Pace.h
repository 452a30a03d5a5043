#pragma once

#include <algorithm>

#include "platform/base/Time.h"

namespace autoplay {

// The share of a normal frame's motion the hand makes this frame. In a slowed game (time scale below 1) a frame
// holds less game time and the hand keeps its speed in game time, so it moves less per frame and waits more frames;
// in a sped-up game it keeps its pace per frame.
inline float Pace() {
    return std::clamp(static_cast<float>(platform::Time::timeScale), 0.01f, 1.0f);
}

// The frames of a quick gesture that takes `frames` at normal speed. In a sped-up game a frame holds more game time,
// so the gesture takes fewer frames (at least one) and stays as quick in game time.
inline int QuickFrames(int frames) {
    return std::max(1, static_cast<int>(frames / std::max(1.0, platform::Time::timeScale)));
}

} // namespace autoplay
