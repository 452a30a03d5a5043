/*
 * Collects the layers, states, transitions and parameters that animators read. Transitions name
 * their states, and the names are resolved through FindState when they are tested, so a transition
 * can be added before its target. Order matters: a layer starts in the first state added, and
 * earlier transitions of the same kind are tried first.
 */
#include "platform/anim/AnimatorController.h"

#include <stdexcept>

namespace platform {

AnimatorController::AnimatorController() {
    layers_.push_back(Layer{"Base Layer", 1, {}, {}});
}

int AnimatorController::AddLayer(const std::string& name, float defaultWeight) {
    layers_.push_back(Layer{name, defaultWeight, {}, {}});
    return static_cast<int>(layers_.size()) - 1;
}

// Adding to a layer that doesn't exist throws, whereas FindState answers -1. The reference is
// valid until AddLayer grows the vector.
AnimatorController::Layer& AnimatorController::LayerAt(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        throw std::out_of_range("AnimatorController: no layer " + std::to_string(layer));
    return layers_[layer];
}

void AnimatorController::AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue) {
    parameters_.push_back(Parameter{name, type, defaultValue});
}

void AnimatorController::AddState(int layer, const std::string& name, AnimationClipRef clip, float speed, bool loop) {
    LayerAt(layer).states.push_back(State{name, std::move(clip), speed, loop});
}

void AnimatorController::AddTransition(int layer, const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions) {
    LayerAt(layer).transitions.push_back(Transition{from, to, std::move(conditions)});
}

void AnimatorController::AddAnyStateTransition(int layer, const std::string& to,
                                               std::vector<AnimatorCondition> conditions) {
    // The empty source name is what marks a transition as coming from any state.
    AddTransition(layer, "", to, std::move(conditions));
}

// With duplicate names the first state added wins.
int AnimatorController::FindState(int layer, const std::string& name) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return -1;
    auto& states = layers_[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace platform
