#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
protected:
    Bounds LocalBounds() const override;
};

} // namespace platform
