/*
 * Turns a container's lid and takes in dropped items through a chain of tweens. GetMyInside
 * carries the item to MyPos and drops it, then closes the lid, frees the hand, hides the item and
 * asks the controller to check for the finish. The callbacks test their references because the
 * container or item may be gone when a tween ends.
 */
#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"

#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "game/services/HapticMngr.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
constexpr float LidTime = 0.2f;
} // namespace

void BoxesGarbage::KapakAc() {
    if (iskapakacik)
        return;
    Ref<BoxesGarbage> self(this);
    DOLocalRotate(kapak->transform(), {0, 0, zrot}, LidTime).OnComplete([self] {
        if (!self)
            return;
        self->iskapakacik = true;
        KUVO::HapticMngr::HapticMedium();
    });
}

void BoxesGarbage::KapakKapat() {
    if (!iskapakacik)
        return;
    Ref<BoxesGarbage> self(this);
    // The closed lid rests 10 degrees toward its opening side, not at 0: a zrot of -90 closes to
    // -10.
    DOLocalRotate(kapak->transform(), {0, 0, zrot >= 0 ? 10.0f : -10.0f}, LidTime).OnComplete([self] {
        if (self)
            self->iskapakacik = false;
    });
}

void BoxesGarbage::OpenHighlights(bool RightObject) {
    myFalseHightlight->SetActive(!RightObject);
    myRightHighlight->SetActive(RightObject);
}

void BoxesGarbage::CloseMyHightLights() {
    myFalseHightlight->SetActive(false);
    myRightHighlight->SetActive(false);
}

void BoxesGarbage::GetMyInside(GameObject* obj) {
    Ref<BoxesGarbage> self(this);
    Ref<GameObject> item(obj);
    // Remembered because iskapakacik changes while the item travels: a lid that was closed gives
    // its haptic on opening, one already open gives it when the item is in.
    bool open = iskapakacik;
    if (!open)
        KapakAc();
    DOMove(obj->transform(), MyPos->position(), LidTime).SetDelay(open ? 0 : LidTime).OnComplete([self, item, open] {
        if (!self || !item)
            return;
        DOMoveY(item->transform(), -5, LidTime).OnComplete([self, item, open] {
            if (!self || !item)
                return;
            self->KapakKapat();
            auto gg = GlobalMechanicManager_GG::_instance;
            // The hand may hold the next item by now: only this one is let go.
            if (gg && gg->currentHoldedObject == item)
                gg->currentHoldedObject = nullptr;
            item->SetActive(false);
            if (open)
                KUVO::HapticMngr::HapticMedium();
            if (gg)
                gg->CheckFinis();
        });
    });
}
