/*
 * Stores a clip's curves and time-ordered events, and works out its duration from them when no
 * length was authored.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

AnimationClip::AnimationClip(std::string n, float length) : name(std::move(n)), length_(length) {}

// Without an authored length, a curve ending at 1.5 and an event at 2 give 2; an empty clip gives
// 0.
float AnimationClip::length() const {
    if (length_ > 0)
        return length_;
    float end = 0;
    for (auto& c : curves_)
        end = std::max(end, c.curve.lastTime());
    for (auto& e : events_)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(const std::string& path, const ClipProperty& property, AnimationCurve curve) {
    for (auto& c : curves_)
        if (c.path == path && c.property.kind == property.kind && c.property.index == property.index &&
            c.property.name == property.name) {
            c.curve = std::move(curve);
            return;
        }
    curves_.push_back(Curve{path, property, std::move(curve)});
}

void AnimationClip::AddEvent(float time, const std::string& functionName) {
    // Inserting after equal times keeps events that share a time in the order they were added.
    auto pos = std::upper_bound(events_.begin(), events_.end(), time,
                                [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(pos, AnimationEvent{time, functionName});
}

} // namespace platform
