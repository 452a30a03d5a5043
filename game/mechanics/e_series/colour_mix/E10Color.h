#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

// A palette blob of the colour mix level: its colour, shown on its renderer, is what the brush loads from it.
class E10Color : public platform::Behaviour {
public:
    platform::Color myColor = platform::Color::white();

    void Start() override;
};
