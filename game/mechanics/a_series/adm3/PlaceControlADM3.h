#pragma once

#include "platform/engine/Behaviour.h"

// The ADM3 case: its highlight (the renderer on this object) is lit while the sponge overlaps its trigger, and a
// release with the highlight lit starts the placing.
class PlaceControlADM3 : public platform::Behaviour {
public:
    // After the manager's drag step, so its release of the sponge comes first.
    int ExecutionOrder() const override { return 1; }

    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // The highlight is lit.
    bool Lit() const;

private:
    void Light(platform::Collider& other, bool on);
};
