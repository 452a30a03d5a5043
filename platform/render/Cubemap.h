#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace platform {

// Six square faces a camera renders into for live reflections.
class Cubemap : public Texture {
public:
    explicit Cubemap(int size) : Texture(size, size) {}
    // How many times a camera rendered into it, and the faces of the last request (bit per face).
    int renderCount() const { return renderCount_; }
    int lastFaceMask() const { return lastFaceMask_; }

private:
    friend class Camera;
    int renderCount_ = 0;
    int lastFaceMask_ = 0;
};

using CubemapRef = std::shared_ptr<Cubemap>;

} // namespace platform
