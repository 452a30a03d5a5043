/*
 * Passes each touched segment to the level, which drops repeats. Segments are recognised by object
 * name, so renaming them stops the drawing.
 */
#include "game/mechanics/ea_gg_series/eye_pencil/Pentipcontroller_ea.h"

#include "game/mechanics/ea_gg_series/eye_pencil/Eamanager_pencil.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void Pentipcontroller_ea::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->name() == "goz_mesh")
        Eamanager_pencil::Ea->SegmentDrawn(*other.gameObject());
}
