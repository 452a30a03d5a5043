/*
 * Turns trigger contacts between a slot and an item of its colour into a lit marker, then a seat.
 * While the item is held over the slot, each contact refreshes its target position; once the
 * item's isDropped is set, the next contact seats it, switches the slot off and reports to
 * SceneControllerADM6. Children 0 and 1 are the two markers, shown in turn.
 */
#include "game/mechanics/a_series/adm6/PlaceControllerADM6.h"

#include "game/mechanics/a_series/adm6/SceneControllerADM6.h"
#include "game/mechanics/shared/MovableADM6.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace {

void Show(Transform* marker, bool shown) {
    if (marker->gameObject()->activeSelf() != shown)
        marker->gameObject()->SetActive(shown);
}

} // namespace

void PlaceControllerADM6::Start() {
    initialPos = transform()->localPosition();
    CloseGosterge();
}

void PlaceControllerADM6::Update() {
    transform()->SetLocalPosition(initialPos);
    // The item that lit this seat was taken by another slot of its colour.
    if (litFor_ && litFor_->seated) {
        litFor_ = nullptr;
        CloseGosterge();
    }
}

void PlaceControllerADM6::OpenGosterge() {
    Show(transform()->GetChild(0), true);
    Show(transform()->GetChild(1), false);
}

void PlaceControllerADM6::CloseGosterge() {
    Show(transform()->GetChild(0), false);
    Show(transform()->GetChild(1), true);
}

void PlaceControllerADM6::CloseAll() {
    gameObject()->SetActive(false);
}

void PlaceControllerADM6::OnTriggerEnter(Collider& other) {
    OnTriggerStay(other);
}

void PlaceControllerADM6::OnTriggerStay(Collider& other) {
    auto item = other.GetComponent<MovableADM6>();
    if (!item || item->myColor != myColor || item->seated)
        return;
    item->isInPlace = true;
    item->targetPos = transform()->GetChild(0)->position();
    OpenGosterge();
    litFor_ = item;
    if (!item->isDropped)
        return;
    // The item goes under the slot's parent, not the slot itself, because CloseAll deactivates the
    // slot and would hide its children too.
    item->transform()->SetParent(transform()->parent(), true);
    item->seated = true;
    other.SetEnabled(false);
    CloseAll();
    SceneControllerADM6::sceneManager->Seated();
}

// An item already dropped keeps its in-place flag and target while it glides, so leaving the
// trigger undoes the match only before the drop.
void PlaceControllerADM6::OnTriggerExit(Collider& other) {
    auto item = other.GetComponent<MovableADM6>();
    if (!item || item->myColor != myColor || item->isDropped)
        return;
    item->isInPlace = false;
    litFor_ = nullptr;
    CloseGosterge();
}
