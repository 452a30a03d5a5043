#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/routine/Routine.h"

// The tweezers' tip: the first charm it meets is drawn to the grip point and held there by a joint.
class ECimbiz7 : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::Transform> tutulan;
    platform::Ref<platform::Transform> center;

    void OnTriggerEnter(platform::Collider& other) override;
    // Lets the held charm go: its joint removed, its body resting again.
    void Drop();

private:
    platform::Routine Grab(platform::Ref<platform::Transform> charm);
};
