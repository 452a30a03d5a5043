#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/shared/SceneBuild.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"

namespace content::scene {

// Builds the state machines of an animator in a few lines:
//   AnimatorBuild()
//       .Trigger("finish")
//       .State("Idle", nullptr, true)
//       .State("Finish", AnimatorBuild::Clip("Finish", 2, {{1.8f, "animend"}}))
//       .OnTrigger("", "Finish", "finish")
//       .AddTo(character);
// States and transitions go to the layer added last (layer 0 until `Layer` is called); a layer starts in its
// first state.
class AnimatorBuild {
public:
    AnimatorBuild() : controller_(std::make_shared<platform::AnimatorController>()) {}

    AnimatorBuild& Trigger(const std::string& name);
    AnimatorBuild& Bool(const std::string& name, bool value = false);
    AnimatorBuild& Int(const std::string& name, int value = 0);
    AnimatorBuild& Float(const std::string& name, float value = 0);
    AnimatorBuild& Layer(const std::string& name, float weight = 1);
    AnimatorBuild& State(const std::string& name, platform::AnimationClipRef clip = nullptr, bool loop = false,
                         float speed = 1);
    // From `from` (empty: from any other state) to `to` when the trigger is set (it is consumed).
    AnimatorBuild& OnTrigger(const std::string& from, const std::string& to, const std::string& trigger);
    AnimatorBuild& When(const std::string& from, const std::string& to,
                        std::vector<platform::AnimatorCondition> conditions);
    // The trigger, the state playing `clip` and the move there from any other state when it is set.
    AnimatorBuild& OnTriggerPlay(const std::string& trigger, const std::string& state,
                                 platform::AnimationClipRef clip = nullptr);

    platform::AnimatorControllerRef Build() const { return controller_; }
    platform::Animator* AddTo(platform::GameObject* go) const;

    // A clip of `length` seconds that sends each event (time, handler name) to the animated object's receivers.
    static platform::AnimationClipRef Clip(const std::string& name, float length,
                                           std::initializer_list<std::pair<float, std::string>> events = {},
                                           const std::string& path = "", std::initializer_list<Curve> curves = {});

private:
    std::shared_ptr<platform::AnimatorController> controller_;
    int layer_ = 0;
};

} // namespace content::scene
