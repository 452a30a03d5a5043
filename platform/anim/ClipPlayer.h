#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/engine/Behaviour.h"

namespace platform {

// Base of the components the animation phase evaluates (animators and single-clip players).
// Each is evaluated once per frame, after the tweens, while it is active and enabled.
class ClipPlayer : public Behaviour {
public:
    ClipPlayer();
    // One frame: advance by `deltaTime` (scaled seconds), write the pose, fire the events passed.
    virtual void Evaluate(float deltaTime) = 0;

protected:
    // The events a clip's time passed going from `from` to `to` (unwrapped seconds) in firing order.
    // An event lying exactly at `from` counts only when `includeStart` (a state that just began).
    // Nothing is passed while the time stands still.
    static void CollectEvents(const AnimationClip& clip, double from, double to, WrapMode mode, bool includeStart,
                              std::vector<std::string>& out);
    void SendEvents(const std::vector<std::string>& names);
    // The animated object's name, for log lines.
    std::string Owner() const;
};

} // namespace platform
