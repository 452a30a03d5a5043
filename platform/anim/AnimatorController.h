#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorCondition.h"

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The authored state machines an animator runs: parameters, and per layer its states and
// transitions. A layer starts in its first state. Transitions are instant.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float defaultValue;
    };
    struct State {
        std::string name;
        AnimationClipRef clip; // may be empty: the state holds the pose
        float speed;
        bool loop;
    };
    struct Transition {
        std::string from; // empty: from any state (never into the state already playing)
        std::string to;
        std::vector<AnimatorCondition> conditions;
    };
    struct Layer {
        std::string name;
        float defaultWeight;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    // Starts with layer 0, "Base Layer".
    AnimatorController();

    // Returns the new layer's index.
    int AddLayer(const std::string& name, float defaultWeight = 0);
    void AddParameter(const std::string& name, AnimatorParameterType type, float defaultValue = 0);
    void AddState(int layer, const std::string& name, AnimationClipRef clip, float speed = 1, bool loop = false);
    void AddTransition(int layer, const std::string& from, const std::string& to,
                       std::vector<AnimatorCondition> conditions);
    void AddAnyStateTransition(int layer, const std::string& to, std::vector<AnimatorCondition> conditions);

    const std::vector<Layer>& layers() const { return layers_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    // Index of the named state in a layer, -1 when absent.
    int FindState(int layer, const std::string& name) const;

private:
    Layer& LayerAt(int layer);
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

} // namespace platform
