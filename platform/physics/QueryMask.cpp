/*
 * Tests a collider's state and layer at query time, whatever Bullet still holds.
 */
#include "platform/physics/QueryMask.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

namespace platform {

bool QueryMask::Accepts(const Collider& collider, int layerMask) {
    if (!collider.Live())
        return false;
    const int layer = collider.gameObject()->layer();
    // The range check keeps the shift defined. Mask 4 accepts layer 2, since 4 >> 2 is 1.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

} // namespace platform
