#pragma once

#include "platform/engine/Behaviour.h"

// The colour mix brush's trigger: running into a palette blob loads the blob's colour.
class E10Firca : public platform::Behaviour {
public:
    void OnTriggerEnter(platform::Collider& other) override;
};
