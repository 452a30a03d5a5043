/*
 * Reports the local bounds of the mesh in the sibling MeshFilter, or default bounds when either is
 * missing.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace platform {

Bounds MeshRenderer::LocalBounds() const {
    auto filter = GetComponent<MeshFilter>();
    return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds{};
}

} // namespace platform
