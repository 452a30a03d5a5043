#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

// One cell of the ADM4 board: a tap pops it once, and its content (the first child) drops out under physics.
class PopADM4 : public platform::Behaviour {
public:
    // Authored: the local pose of the popped cell.
    platform::Ref<platform::Transform> referancePop;

    // Run time.
    bool isPopped = false;

    void OnMouseDown() override;
};
