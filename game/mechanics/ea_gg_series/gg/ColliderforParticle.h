#pragma once

#include "platform/engine/Behaviour.h"

// The flame's trigger: the GG controller melts while a collider on layer 4 (the spoon) is inside it.
class ColliderforParticle : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};
