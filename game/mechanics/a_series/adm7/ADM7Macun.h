#pragma once

#include "platform/anim/Animation.h"
#include "platform/engine/Behaviour.h"

// The ADM7 tube: an upward drag plays its squeeze clip, a still finger keeps the speed, and past 0.68 of the
// clip the rest plays out by itself. Its trigger at the mouth drops the cap the player lets go there.
class ADM7Macun : public platform::Behaviour {
public:
    // Run time.
    platform::Ref<platform::Animation> anim;
    bool isMacunAtLast = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    float speed_ = 0;
};
