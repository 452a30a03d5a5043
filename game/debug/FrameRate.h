#pragma once

#include "platform/engine/Behaviour.h"

// Sets the target frame rate to 60 when its object starts.
class FrameRate : public platform::Behaviour {
public:
    void Start() override;
};
