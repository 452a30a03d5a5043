#pragma once

#include "platform/engine/Behaviour.h"

// The pair bags catch zone: an item that falls into it goes back to its first pose, on its own layer.
class Eam6_triggercontrol : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(platform::Collision& collision) override;

private:
    void PutBack(platform::GameObject& object);
};
