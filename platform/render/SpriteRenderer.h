#pragma once

#include "platform/engine/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws a sprite in the world, tinted by its colour.
class SpriteRenderer : public Renderer {
public:
    SpriteRef sprite;
    Color color = Color::white();

protected:
    Bounds LocalBounds() const override;
};

} // namespace platform
