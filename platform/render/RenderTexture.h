#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace platform {

// A texture a camera renders into (the level pictures, the tool previews).
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 24) : Texture(width, height), depth(depth) {}
    int depth;
};

using RenderTextureRef = std::shared_ptr<RenderTexture>;

} // namespace platform
