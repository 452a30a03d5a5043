#pragma once

#include <memory>
#include <string>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"

namespace platform {

class Animation;

// One clip of a single-clip player with its own playhead.
class AnimationState {
public:
    AnimationState(std::string name, AnimationClipRef clip) : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const AnimationClipRef& clip() const { return clip_; }
    float length() const { return clip_ ? clip_->length() : 0; }

    // Negative plays backwards.
    float speed = 1;
    // Seconds; a looping state's time keeps growing.
    double time = 0;
    // Default: the clip's own mode.
    WrapMode wrapMode = WrapMode::Default;

    double normalizedTime() const { return length() > 0 ? time / length() : 0; }
    void SetNormalizedTime(double t) { time = t * length(); }
    bool enabled() const { return enabled_; }

private:
    friend class Animation;
    std::string name_;
    AnimationClipRef clip_;
    bool enabled_ = false;
    bool fresh_ = true;
    std::unique_ptr<ClipBinding> binding_;
};

} // namespace platform
