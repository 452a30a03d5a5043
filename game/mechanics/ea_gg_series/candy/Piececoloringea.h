#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"

// A candy plate piece's blink: every 0.3 s its colour moves half way toward the level's blink colour or back
// toward its own, until it is knocked off.
class Piececoloringea : public platform::Behaviour {
public:
    // Run time.
    bool Islife = true;
    platform::Color Mycolor{1, 1, 1, 1};
    bool Iscolor = false;

    void Start() override;
    // Starts the blink 0.5 s later.
    void ChangeColor();
    // Stops the blink and restores the piece's own colour.
    void DefaultColor();

private:
    void Coloring();
};
