#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

// Holds the mesh a mesh renderer shows.
class MeshFilter : public Component {
public:
    MeshRef sharedMesh;
};

} // namespace platform
