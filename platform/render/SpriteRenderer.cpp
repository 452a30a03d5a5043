/*
 * Derives a flat local box from the sprite: with pivot (0, 0) and size 2 by 1, its centre is (1,
 * 0.5).
 */
#include "platform/render/SpriteRenderer.h"

namespace platform {

Bounds SpriteRenderer::LocalBounds() const {
    if (!sprite)
        return {};
    Vector2 size = sprite->worldSize();
    Vector2 centre = (Vector2(0.5f, 0.5f) - sprite->pivot()) * size;
    return Bounds({centre.x, centre.y, 0}, {size.x, size.y, 0});
}

} // namespace platform
