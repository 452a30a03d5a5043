#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

// On the painting lipstick: keeps the painting marker on the lip surface ahead of it (depth from the hit, facing
// into the surface).
class rujRaycast : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::GameObject> spheresparent;
    platform::LayerMask mask;

    // Run time.
    platform::RaycastHit hit;

    void Update() override;
};
