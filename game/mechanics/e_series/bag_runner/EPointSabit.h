#pragma once

#include "platform/engine/Behaviour.h"

// A slot of the bag: taken once an item sticks to it.
class EPointSabit : public platform::Behaviour {
public:
    bool active = false;
};
