#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/physics/LayerMask.h"

// The press-on nail's scraper: it hugs the nail surface under it and takes off the coating pieces it meets.
class EKazici7 : public platform::Behaviour {
public:
    platform::LayerMask mask;

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
