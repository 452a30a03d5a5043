#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/anim/ClipBinding.h"
#include "platform/anim/ClipPlayer.h"

namespace platform {

// Runs a controller's state machines on its object. Each frame, per layer: the first transition
// whose conditions hold switches state (a trigger it tests is consumed), the state's time advances
// by delta × speed × the state's speed, the pose is written blended by the layer's weight (layer 0
// always counts fully; a layer at weight 0 writes and sends nothing) and the events the time passed
// are sent. Speed 0 freezes time: no events. A scrubbed layer stands still at its progress until a
// transition or Play moves it on.
// The state machine keeps its state while the component is disabled or its object inactive.
class Animator : public ClipPlayer {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    explicit Animator(AnimatorControllerRef controller = nullptr);

    const AnimatorControllerRef& controller() const { return controller_; }
    // Sets the controller and resets states, weights and parameters to the authored ones.
    void SetController(AnimatorControllerRef controller);

    float speed = 1;

    // Switches a layer (-1: the first layer that has the state) to a state at once. With a
    // normalized time the state jumps there, firing nothing for the jump; with kKeepTime a state
    // already playing goes on and another one starts from 0. Called each frame at speed 0 it
    // scrubs the clip.
    void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
    // Shows a layer's state at a normalised time and holds it there: it does not run by itself, and
    // the next frame sends the events the time passed since the layer last showed this state. A
    // transition or Play lets the layer run at its own speed again.
    void Scrub(const std::string& state, int layer, float normalizedTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void Evaluate(float deltaTime) override;

private:
    struct ParameterValue {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    struct LayerRun {
        int state = 0;
        double time = 0;
        // The time the pose was last written at; the events sent lie between it and `time`.
        double shown = 0;
        bool fresh = true;
        bool held = false;
        float weight = 1;
        std::vector<std::unique_ptr<ClipBinding>> bindings;
    };

    ParameterValue* Find(const std::string& name, AnimatorParameterType type);
    const ParameterValue* Find(const std::string& name) const;
    void Set(const std::string& name, AnimatorParameterType type, float value);
    bool Holds(const AnimatorCondition& c) const;
    void Transition(int layer);
    void Enter(int layer, int state, double time);
    int FindPlayable(const std::string& state, int& layer) const;
    const AnimatorController::State* CurrentState(int layer) const;

    AnimatorControllerRef controller_;
    std::vector<LayerRun> layers_;
    std::vector<ParameterValue> parameters_;
    std::vector<std::string> events_;
};

} // namespace platform
