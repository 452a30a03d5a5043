#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

// A deformable mesh: blend-shape weights 0..100 by the index of the shape in its mesh.
class SkinnedMeshRenderer : public Renderer {
public:
    MeshRef sharedMesh;

    // An index beyond the mesh's shapes logs an error and reads 0 / changes nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

protected:
    Bounds LocalBounds() const override { return sharedMesh ? sharedMesh->bounds() : Bounds{}; }

private:
    bool CheckIndex(int index, const char* what) const;
    std::vector<float> weights_;
};

} // namespace platform
