/*
 * Connects the curves of an animation clip to the transforms and renderers under one root object,
 * then writes sampled values into them. The constructor does the lookups once: transform curves
 * with the same target and property share one track, while a blend-shape or material curve gets a
 * track of its own. Apply walks the tracks in binding order, samples their curves and blends the
 * result over the live values by weight. Tracks hold raw pointers into the clip's curves, so those
 * curves must stay in place while the binding is used.
 */
#include "platform/anim/ClipBinding.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {

namespace {

Transform* Resolve(GameObject* root, const std::string& path) {
    return path.empty() ? root->transform() : root->transform()->Find(path);
}

Vector4 Current(const Transform& t, ClipProperty::Kind kind) {
    switch (kind) {
    case ClipProperty::Kind::LocalPosition:
        return Vector4(t.localPosition(), 0);
    case ClipProperty::Kind::LocalEulerAngles:
        return Vector4(t.localEulerAngles(), 0);
    case ClipProperty::Kind::LocalScale:
        return Vector4(t.localScale(), 0);
    default: {
        Quaternion q = t.localRotation();
        return {q.x, q.y, q.z, q.w};
    }
    }
}

} // namespace

ClipBinding::ClipBinding(AnimationClipRef clip, GameObject* root) : clip_(std::move(clip)) {
    for (auto& c : clip_->curves()) {
        Transform* target = Resolve(root, c.path);
        // A curve whose path leads nowhere is dropped and the remaining curves still bind.
        if (!target)
            continue;
        if (c.property.kind == ClipProperty::Kind::BlendShape || c.property.kind == ClipProperty::Kind::MaterialFloat)
            BindRenderer(target, c);
        else
            BindTransform(target, c);
    }
}

void ClipBinding::BindTransform(Transform* target, const AnimationClip::Curve& c) {
    auto kind = c.property.kind;
    int last = kind == ClipProperty::Kind::LocalRotation ? 3 : 2;
    // The index picks a slot in the track's array of four curves, so it is checked here. Index 3
    // passes for a rotation (w) but not for a position.
    if (c.property.index < 0 || c.property.index > last)
        return;
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const Track& t) { return t.kind == kind && t.transform.Get() == target; });
    if (it == tracks_.end()) {
        // The base is captured when the first curve of the group binds, so poses written later by
        // Apply do not alter it.
        Track track{kind, Ref<Transform>(target), {}, Current(*target, kind), {}, 0, {}};
        tracks_.push_back(std::move(track));
        it = tracks_.end() - 1;
    }
    // A second curve for the same component replaces the first.
    it->curves[c.property.index] = &c.curve;
}

void ClipBinding::BindRenderer(Transform* target, const AnimationClip::Curve& c) {
    // Blend shapes bind only to a skinned mesh renderer, which is what makes the static_cast in
    // ApplyRenderer valid.
    Ref<Renderer> renderer = c.property.kind == ClipProperty::Kind::BlendShape
                                 ? Ref<Renderer>(target->GetComponent<SkinnedMeshRenderer>())
                                 : target->GetComponent<Renderer>();
    if (!renderer)
        return;
    Track track{c.property.kind, Ref<Transform>(target), {&c.curve}, {}, renderer, c.property.index, c.property.name};
    tracks_.push_back(std::move(track));
}

void ClipBinding::Apply(float time, float weight) const {
    for (auto& track : tracks_) {
        bool onRenderer =
            track.kind == ClipProperty::Kind::BlendShape || track.kind == ClipProperty::Kind::MaterialFloat;
        if (onRenderer && track.renderer)
            ApplyRenderer(track, time, weight);
        else if (!onRenderer && track.transform)
            ApplyTrack(track, time, weight);
    }
}

void ClipBinding::ApplyRenderer(const Track& track, float time, float weight) {
    float v = track.curves[0]->Evaluate(time);
    if (track.kind == ClipProperty::Kind::BlendShape) {
        auto* skinned = static_cast<SkinnedMeshRenderer*>(track.renderer.Get());
        // Full weight writes the sample without reading the old value. Below that, a current 20
        // and a sample of 60 at weight 0.25 give 30.
        skinned->SetBlendShapeWeight(
            track.index, weight >= 1 ? v : Mathf::LerpUnclamped(skinned->GetBlendShapeWeight(track.index), v, weight));
        return;
    }
    auto materials = track.renderer->materials();
    if (track.index < 0 || track.index >= static_cast<int>(materials.size()))
        return;
    auto& m = *materials[track.index];
    m.SetFloat(track.property, weight >= 1 ? v : Mathf::LerpUnclamped(m.GetFloat(track.property), v, weight));
}

void ClipBinding::ApplyTrack(const Track& track, float time, float weight) const {
    Transform& t = *track.transform;
    // Components without a curve start from the bound value. With a base of (10, 0, 5) and only a
    // y curve sampling 90, the Euler triple becomes (10, 90, 5).
    Vector4 v = track.base;
    for (int i = 0; i < 4; ++i)
        if (track.curves[i])
            v[i] = track.curves[i]->Evaluate(time);
    switch (track.kind) {
    case ClipProperty::Kind::LocalPosition:
    case ClipProperty::Kind::LocalScale: {
        Vector3 cur = track.kind == ClipProperty::Kind::LocalPosition ? t.localPosition() : t.localScale();
        // Position and scale differ from rotations here: an axis without a curve keeps its current
        // value, not the base.
        Vector3 out = cur;
        for (int i = 0; i < 3; ++i)
            if (track.curves[i])
                out[i] = weight >= 1 ? v[i] : Mathf::LerpUnclamped(cur[i], v[i], weight);
        if (track.kind == ClipProperty::Kind::LocalPosition)
            t.SetLocalPosition(out);
        else
            t.SetLocalScale(out);
        break;
    }
    case ClipProperty::Kind::LocalEulerAngles: {
        Quaternion q = Quat::Euler(Vector3(v));
        t.SetLocalRotation(weight >= 1 ? q : Quat::Slerp(t.localRotation(), q, weight));
        break;
    }
    default: {
        // The quaternion constructor takes w first, while the vector stores it last. Sampling each
        // component on its own can lose unit length, hence the normalize.
        Quaternion q = glm::normalize(Quaternion(v.w, v.x, v.y, v.z));
        t.SetLocalRotation(weight >= 1 ? q : Quat::Slerp(t.localRotation(), q, weight));
        break;
    }
    }
}

} // namespace platform
