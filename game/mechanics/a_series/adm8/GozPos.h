#pragma once

#include "game/mechanics/shared/Moveable_AS.h"
#include "platform/engine/Behaviour.h"
#include "platform/routine/Routine.h"

// The ADM8 eye slot: its trigger tells when the item is over the eye, and it puts the item back on the eye.
class GozPos : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> lensPos;

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Puts the item released over the eye onto it; false (the item goes back) when it is not over the eye.
    bool Drop(Moveable_AS& item);

private:
    platform::Routine Place(platform::Ref<Moveable_AS> item);

    platform::Ref<Moveable_AS> over_;
};
