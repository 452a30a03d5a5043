#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class AnimEventControl_GG;
class TutorialManagerLipstick;

// What the GG levels' builders share: camera pose parents, hint managers and the clips that wait for their
// controller and report "animend"/"controlstop".
namespace content::gg {

struct Pose {
    platform::Vector3 position;
    platform::Vector3 euler;
};

// A parent at the level's origin with one child per pose, in order (camera steps tween to the children).
platform::Transform* PoseParent(platform::Transform* level, const std::string& name, std::initializer_list<Pose> poses);
// A hint manager under the level with `count` hint hands on `canvas`.
TutorialManagerLipstick* Hints(platform::Transform* level, platform::Transform* canvas, const std::string& name,
                               int count);

struct GGClip {
    platform::Animator* animator;
    AnimEventControl_GG* events;
};
// Whether a clip waits in an idle state for the trigger "animplay" or starts in its clip (waiting at speed 0 for
// its controller either way).
enum class Start { OnTrigger, InClip };
// An animator on `go` that plays `clip` once (`length` seconds, events at their times) through an
// AnimEventControl_GG (its flags set by the caller).
GGClip Clip(platform::GameObject* go, const std::string& clip, float length,
            std::initializer_list<std::pair<float, std::string>> events, Start start);

} // namespace content::gg
