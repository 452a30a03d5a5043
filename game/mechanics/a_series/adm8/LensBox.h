#pragma once

#include "game/mechanics/shared/Moveable_AS.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/routine/Routine.h"

// The ADM8 case: its trigger tells when the item is over it, and it takes the item into its first slot.
class LensBox : public platform::Behaviour {
public:
    // Authored.
    platform::Ref<platform::Transform> lensPos1;
    platform::Ref<platform::Transform> lensPos2;

    // Run time.
    bool isLensPos1Full = false;
    bool isLensPos2Full = false;
    platform::Ref<platform::GameObject> lens1;
    platform::Ref<platform::GameObject> lens2;

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // Takes the item released over the case into slot 1; false (the item goes back) when it is not over the
    // case or the slot is full.
    bool Drop(Moveable_AS& item);
    // Stage 2: the item in slot 1 may be picked up again.
    void OpenLenses();

private:
    platform::Routine Place(platform::Ref<Moveable_AS> item);

    platform::Ref<Moveable_AS> over_;
};
