#pragma once

#include "platform/engine/Behaviour.h"

// The bag packing catch zone: an item that falls into it goes back to its first pose, at rest and solid.
class Ea_ClampTrig : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(platform::Collision& collision) override;

private:
    void PutBack(platform::GameObject& object);
};
