#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/ClipProperty.h"
#include "platform/anim/WrapMode.h"

namespace platform {

// Authored motion: curves on properties of objects under the animated one (by path, "" for itself)
// and events at times.
class AnimationClip {
public:
    struct Curve {
        std::string path;
        ClipProperty property;
        AnimationCurve curve;
    };

    explicit AnimationClip(std::string name = "New Animation", float length = 0);

    std::string name;
    // The mode a single-clip player uses when its state says Default.
    WrapMode wrapMode = WrapMode::Once;

    // The authored length, else the time of the last key or event.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    // Replaces the curve already set on the same path and property.
    void SetCurve(const std::string& path, const ClipProperty& property, AnimationCurve curve);
    void AddEvent(float time, const std::string& functionName);

    const std::vector<Curve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    float length_;
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

} // namespace platform
