/*
 * Turns trigger overlap into a lit highlight, and a release while it is lit into the start of the
 * sponge's placing. The trigger events set the renderer and the item's isInPlace together, and
 * Update uses the renderer itself as its state.
 */
#include "game/mechanics/a_series/adm3/PlaceControlADM3.h"

#include "game/mechanics/a_series/adm3/SceneControllerADM3.h"
#include "game/mechanics/a_series/adm3/Sponge.h"
#include "game/mechanics/shared/MovableADM3.h"
#include "game/services/HapticMngr.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"

using namespace platform;

bool PlaceControlADM3::Lit() const {
    auto highlight = GetComponent<Renderer>();
    return highlight && highlight->enabled();
}

void PlaceControlADM3::Update() {
    if (!Lit() || !Input::GetMouseButtonUp(0))
        return;
    auto manager = SceneControllerADM3::scnManager;
    // The manager's drop handler may have started the placing earlier in this frame; this test
    // then prevents a second start and a second pulse.
    if (!manager || manager->sponge->isPlacing)
        return;
    KUVO::HapticMngr::HapticMedium();
    manager->sponge->StartPlacing();
}

void PlaceControlADM3::OnTriggerEnter(Collider& other) {
    Light(other, true);
}

void PlaceControlADM3::OnTriggerExit(Collider& other) {
    Light(other, false);
}

void PlaceControlADM3::Light(Collider& other, bool on) {
    // Colliders that carry no movable item leave the highlight as it is.
    auto item = other.GetComponent<MovableADM3>();
    if (!item)
        return;
    // The drag-and-drop reads the case's verdict from the item.
    item->isInPlace = on;
    if (auto highlight = GetComponent<Renderer>())
        highlight->SetEnabled(on);
}
