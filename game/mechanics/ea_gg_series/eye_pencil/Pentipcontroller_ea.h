#pragma once

#include "platform/engine/Behaviour.h"

// The pencil tip's trigger: each eye line segment ("goz_mesh") it meets is drawn once.
class Pentipcontroller_ea : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
