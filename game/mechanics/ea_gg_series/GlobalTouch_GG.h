#pragma once

#include "game/mechanics/shared/TouchLimit.h"
#include "platform/routine/Routine.h"

// The GG panel, never gated and with no sphere: offset mode moves the local position (offset world minus hit)
// and turns toward `lookatObject`; Drag mode checks every 0.2 s whether the finger still moves (`changing`) for
// `draggingCurrently`; CharacterControl drives `movedObject` at each physics step. Release or switching the
// component off clears the touch and stops the check. `sensivity` starts at 0: the builder sets it. As in the E
// copies, world targets land on the local position (author the object under an unrotated parent at the origin).
class GlobalTouch_GG : public TouchLimit {
public:
    // Run time: the check loop of the current hold.
    platform::RoutineHandle regularCheck;

    GlobalTouch_GG();
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void FixedUpdate() override;

protected:
    void Turn() override;
    void ReleaseTouch() override;

private:
    platform::Routine CheckLoop();
    // A drag event with a non-zero delta came since the last check.
    bool movedSinceCheck_ = false;
};
