#pragma once

#include <memory>
#include <string>

#include "platform/engine/Screen.h"
#include "platform/render/Texture2D.h"

namespace platform {

// A rectangle of a texture shown by images and sprite renderers.
class Sprite {
public:
    // The whole texture when rect is empty.
    Sprite(Texture2DRef texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

    const Texture2DRef& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in world units (rect over pixels per unit).
    Vector2 worldSize() const { return rect_.size() / pixelsPerUnit_; }

    std::string name;

private:
    Texture2DRef texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

using SpriteRef = std::shared_ptr<Sprite>;

} // namespace platform
