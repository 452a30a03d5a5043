#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/physics/Collider.h"

// The runner's end zone: throws each item that enters it and starts the end sequence when the character first
// arrives.
class EGameEnd5 : public platform::Behaviour {
public:
    bool aa = false;

    void OnTriggerEnter(platform::Collider& other) override;
};
