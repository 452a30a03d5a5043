/*
 * Keeps handlers by event name and delivers an event to the receivers among a live object's
 * components, warning when none of them handled it.
 */
#include "platform/anim/AnimationEventReceiver.h"

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

namespace platform {

void AnimationEventReceiver::AddAnimationEventHandler(const std::string& name, std::function<void()> handler) {
    handlers_[name] = std::move(handler);
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const std::string& name) {
    auto it = handlers_.find(name);
    if (it == handlers_.end())
        return false;
    // The copy keeps the running function alive if the handler replaces its own entry.
    auto handler = it->second;
    Guarded(("Animation event " + name).c_str(), handler);
    return true;
}

void AnimationEventReceiver::Send(GameObject* target, const std::string& name) {
    if (!target || !target->IsAlive())
        return;
    bool handled = false;
    for (auto& c : target->GetComponents<Component>()) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.Get());
        // The call stands before the "or" so that short-circuiting can't skip later receivers once
        // one has handled the event.
        if (receiver && c)
            handled = receiver->ReceiveAnimationEvent(name) || handled;
    }
    if (!handled)
        Log::Warning("AnimationEvent '" + name + "' on '" + target->name() + "' has no receiver");
}

} // namespace platform
