/*
 * Builds a sprite, replacing a rect with neither positive width nor positive height by the full
 * area of its texture, if there is one.
 */
#include "platform/render/Sprite.h"

namespace platform {

Sprite::Sprite(Texture2DRef texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (texture_ && rect_.width <= 0 && rect_.height <= 0)
        rect_ = Rect{0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

} // namespace platform
