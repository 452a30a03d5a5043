#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace platform {

// A mesh's collider, approximated by the mesh's primitive (box, sphere, capsule, cylinder; planes and quads as flat
// boxes) or, for other meshes, by their bounding box. Without its own mesh it takes the object's mesh filter's.
class MeshCollider : public Collider {
public:
    MeshRef sharedMesh;

    ColliderShape Shape() const override;
};

} // namespace platform
