#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// An eye that keeps looking at its target.
class Eyeslookat_eam4 : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> Target;

    void Update() override;
};
