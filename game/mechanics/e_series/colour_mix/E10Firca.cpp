/*
 * Loads the brush when its trigger meets a palette blob, passing on the blob's colour and
 * position; other colliders, or no manager, are ignored.
 */
#include "game/mechanics/e_series/colour_mix/E10Firca.h"

#include "game/mechanics/e_series/colour_mix/E10Color.h"
#include "game/mechanics/e_series/colour_mix/E10Manager.h"
#include "platform/physics/Collider.h"

void E10Firca::OnTriggerEnter(platform::Collider& other) {
    auto blob = other.GetComponent<E10Color>();
    if (blob && E10Manager::instance)
        E10Manager::instance->SetColor(blob->myColor, blob->transform()->position());
}
