/*
 * Implements the enabled state of a scripted component and passes its routines and delayed calls
 * to its own runner and call list. Changes of the enabled state go through the engine, which
 * records whether OnEnable was sent, so that OnEnable and OnDisable stay paired.
 */
#include "platform/engine/Behaviour.h"

#include "platform/base/Log.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace platform {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
    if (enabled_ == e)
        return;
    enabled_ = e;
    // Before Awake or on an inactive object just the flag changes; Engine::Wake reads it later and
    // decides then whether to send OnEnable.
    if (!awoken_ || !IsAlive() || !gameObject_->activeInHierarchy())
        return;
    if (e && !enableCalled_)
        Engine::BehaviourEnabled(this);
    else if (!e && enableCalled_)
        Engine::BehaviourDisabled(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Routines of an inactive object would be stopped by the deactivation they missed; they never start.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Routine of '" + name() + "' not started: its object is inactive");
        return {};
    }
    // Set again at each start, so a rename since the last one is picked up.
    routines_.SetOwnerName(name());
    return routines_.Start(std::move(routine));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    routines_.Stop(handle);
}
void Behaviour::StopAllCoroutines() {
    routines_.StopAll();
}

void Behaviour::Invoke(const std::string& name, double delay, std::function<void()> fn) {
    calls_.SetOwnerName(this->name());
    calls_.Invoke(name, delay, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, double delay, double rate, std::function<void()> fn) {
    calls_.SetOwnerName(this->name());
    calls_.InvokeRepeating(name, delay, rate, std::move(fn));
}

} // namespace platform
