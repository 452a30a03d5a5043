#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

// The eye line's blink: every 0.3 s its colour moves 30 % toward its own colour or toward the level's blink
// colour, for as long as it lives.
class Eyescoloringeam4 : public platform::Behaviour {
public:
    // Run time.
    platform::Color Mycolor{1, 1, 1, 1};
    bool Iscolor = false;

    void Start() override;

private:
    void ColoringT();
};
