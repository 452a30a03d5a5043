#pragma once

#include "platform/engine/Behaviour.h"

// A spawned effect that removes its own object `Destroytime` seconds after Mydestroy.
class particle_destroy_ea : public platform::Behaviour {
public:
    float Destroytime = 1;

    void Mydestroy();
};
