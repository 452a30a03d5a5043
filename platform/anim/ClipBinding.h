#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {

class GameObject;
class Renderer;
class Transform;

// A clip resolved against one animated object: each curve group finds its target once, and the
// components a clip leaves alone keep the values they had when bound (so Euler curves on one axis
// never read back a rewritten triple).
class ClipBinding {
public:
    ClipBinding(AnimationClipRef clip, GameObject* root);

    // Writes the pose at `time` (seconds of the clip), blended over the current pose by `weight`.
    void Apply(float time, float weight) const;
    const AnimationClipRef& clip() const { return clip_; }

private:
    struct Track {
        ClipProperty::Kind kind;
        Ref<Transform> transform;
        std::array<const AnimationCurve*, 4> curves{};
        Vector4 base{0, 0, 0, 0};
        // Blend shapes and material floats: one curve on the object's renderer.
        Ref<Renderer> renderer;
        int index = 0;
        std::string property;
    };
    void BindTransform(Transform* target, const AnimationClip::Curve& c);
    void BindRenderer(Transform* target, const AnimationClip::Curve& c);
    static void ApplyRenderer(const Track& track, float time, float weight);
    void ApplyTrack(const Track& track, float time, float weight) const;

    AnimationClipRef clip_;
    std::vector<Track> tracks_;
};

} // namespace platform
