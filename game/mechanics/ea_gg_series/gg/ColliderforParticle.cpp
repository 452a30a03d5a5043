/*
 * Sets the GG controller's ismelting flag when a collider on the spoon layer enters and clears it
 * when one leaves; without a controller the events do nothing.
 */
#include "game/mechanics/ea_gg_series/gg/ColliderforParticle.h"

#include "game/mechanics/ea_gg_series/gg/GlobalMechanicManager_GG.h"
#include "platform/physics/Collider.h"

using namespace platform;

namespace {
constexpr int SpoonLayer = 4;

void Melting(Collider& other, bool inside) {
    auto gg = GlobalMechanicManager_GG::_instance;
    if (gg && other.gameObject()->layer() == SpoonLayer)
        gg->ismelting = inside;
}
} // namespace

void ColliderforParticle::OnTriggerEnter(Collider& other) {
    Melting(other, true);
}

void ColliderforParticle::OnTriggerExit(Collider& other) {
    Melting(other, false);
}
