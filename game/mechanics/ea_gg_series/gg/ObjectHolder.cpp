/*
 * Tracks one held item against the containers it passes over. The trigger callbacks record in
 * triggered and RightObject what lies underneath, and CheckMySituation later reads both to choose
 * between DropMe and ReturnMyInitialPos. Both endings clear active, so the item opens no further
 * lid until active is set again.
 */
#include "game/mechanics/ea_gg_series/gg/ObjectHolder.h"

#include "game/mechanics/ea_gg_series/gg/BoxesGarbage.h"
#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
constexpr int ContainerLayer = 2;

BoxesGarbage* ContainerOf(Collider& other) {
    return other.gameObject()->layer() == ContainerLayer ? other.gameObject()->GetComponent<BoxesGarbage>().Get()
                                                         : nullptr;
}
} // namespace

void ObjectHolder::OnEnable() {
    MyInitialPos = transform()->position();
}

void ObjectHolder::OnTriggerStay(Collider& other) {
    auto* box = ContainerOf(other);
    // Stay events repeat, so triggered lets just the first one open the lid. While it is set, a
    // second container is ignored.
    if (!box || !active || triggered)
        return;
    triggered = true;
    box->KapakAc();
    RightObject = targetObject.Get() == box->gameObject();
    box->OpenHighlights(RightObject);
}

void ObjectHolder::OnTriggerExit(Collider& other) {
    auto* box = ContainerOf(other);
    if (!box || !triggered)
        return;
    triggered = false;
    box->KapakKapat();
    box->CloseMyHightLights();
}

void ObjectHolder::CheckMySituation() {
    if (triggered && RightObject)
        DropMe();
    else
        ReturnMyInitialPos();
}

void ObjectHolder::DropMe() {
    targetObject->GetComponent<BoxesGarbage>()->GetMyInside(gameObject());
    GetComponent<Collider>()->SetEnabled(false);
    if (auto gg = GlobalMechanicManager_GG::_instance)
        gg->currentHoldedObject = nullptr;
    active = false;
}

void ObjectHolder::ReturnMyInitialPos() {
    // Cleared before the flight, so leaving the container on the way back is skipped by
    // OnTriggerExit; CloseAllBoxes shuts the lids instead.
    triggered = false;
    active = false;
    auto gg = GlobalMechanicManager_GG::_instance;
    if (gg)
        gg->currentHoldedObject = nullptr;
    DOMove(transform(), MyInitialPos, 0.2f);
    if (gg)
        gg->CloseAllBoxes();
}
