#pragma once

#include "platform/engine/Behaviour.h"

// A new powder piece of the compact repair level: it takes 1 to 3 hits of the presser before it is crushed.
class parca : public platform::Behaviour {
public:
    int aa = 0;

    void Start() override;
    void OnCollisionEnter(platform::Collision& collision) override;
};
