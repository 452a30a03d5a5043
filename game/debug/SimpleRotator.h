#pragma once

#include "platform/engine/Behaviour.h"

// Turns its object about the world Y axis, `speed` degrees a second.
class SimpleRotator : public platform::Behaviour {
public:
    float speed = 10;

    void Update() override;
};
