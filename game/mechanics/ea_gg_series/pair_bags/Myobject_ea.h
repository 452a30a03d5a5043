#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

// One pair bags item: its pair number, the slot it sits in, the pose it takes in a slot and the first pose the
// catch zone and a mismatch send it back to.
class Myobject_ea : public platform::Behaviour {
public:
    // Authored.
    int Index = 0;
    platform::Vector3 ROT{0, 0, 0};

    // Run time.
    platform::Vector3 Firstposition{0, 0, 0};
    platform::Vector3 Firsteular{0, 0, 0};
    bool Isleft = false;
    bool Isright = false;
    // The layer it was authored on, which the catch zone gives back.
    int Firstlayer = 0;

    void Start() override;
};
