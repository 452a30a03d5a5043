/*
 * A chain of small calls that fills one shared animator controller. Parameters belong to the
 * controller as a whole, while states and transitions go to the layer index remembered from the
 * last layer call, so the order of calls decides where they land. Once filled, the controller can
 * be attached to an object or handed out.
 */
#include "content/shared/AnimatorBuild.h"

namespace content::scene {

using namespace platform;

AnimatorBuild& AnimatorBuild::Trigger(const std::string& name) {
    controller_->AddParameter(name, AnimatorParameterType::Trigger);
    return *this;
}

AnimatorBuild& AnimatorBuild::Bool(const std::string& name, bool value) {
    // Parameter defaults are passed as floats whatever their type, so true becomes 1 and false 0.
    controller_->AddParameter(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
    return *this;
}

AnimatorBuild& AnimatorBuild::Int(const std::string& name, int value) {
    controller_->AddParameter(name, AnimatorParameterType::Int, static_cast<float>(value));
    return *this;
}

AnimatorBuild& AnimatorBuild::Float(const std::string& name, float value) {
    controller_->AddParameter(name, AnimatorParameterType::Float, value);
    return *this;
}

AnimatorBuild& AnimatorBuild::Layer(const std::string& name, float weight) {
    layer_ = controller_->AddLayer(name, weight);
    return *this;
}

AnimatorBuild& AnimatorBuild::State(const std::string& name, AnimationClipRef clip, bool loop, float speed) {
    // The controller takes speed before looping, the reverse of this method's own order.
    controller_->AddState(layer_, name, std::move(clip), speed, loop);
    return *this;
}

AnimatorBuild& AnimatorBuild::OnTrigger(const std::string& from, const std::string& to, const std::string& trigger) {
    return When(from, to, {AnimatorCondition::If(trigger)});
}

AnimatorBuild& AnimatorBuild::When(const std::string& from, const std::string& to,
                                   std::vector<AnimatorCondition> conditions) {
    // An empty source name means any state, so a mistakenly blank name widens the transition and
    // does not fail here.
    if (from.empty())
        controller_->AddAnyStateTransition(layer_, to, std::move(conditions));
    else
        controller_->AddTransition(layer_, from, to, std::move(conditions));
    return *this;
}

AnimatorBuild& AnimatorBuild::OnTriggerPlay(const std::string& trigger, const std::string& state,
                                            AnimationClipRef clip) {
    // Declares the trigger itself, so do not also declare it separately. The state goes in before
    // the transition that names it.
    Trigger(trigger);
    State(state, std::move(clip));
    return OnTrigger("", state, trigger);
}

Animator* AnimatorBuild::AddTo(GameObject* go) const {
    // The controller is shared, not copied: objects given it by the same builder use one state
    // machine definition.
    return go->AddComponent<Animator>(controller_);
}

AnimationClipRef AnimatorBuild::Clip(const std::string& name, float length,
                                     std::initializer_list<std::pair<float, std::string>> events,
                                     const std::string& path, std::initializer_list<Curve> curves) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    for (const auto& [time, handler] : events)
        clip->AddEvent(time, handler);
    // All curves of one call go to the same path; properties on different children need separate
    // calls.
    for (const auto& [property, curve] : curves)
        clip->SetCurve(path, property, curve);
    return clip;
}

} // namespace content::scene
