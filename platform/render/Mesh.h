#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

enum class PrimitiveKind { Box, Sphere, Cylinder, Capsule, Plane, Quad };

// A point on a mesh's surface in the mesh's own space.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

// Vertices, UVs, triangles and blend-shape names of a shape; the primitives know their exact surface.
//
// UV layout of the primitives (size = the full extent on each axis, centred on the origin):
// - Box: u split in six strips, faces +X, -X, +Y, -Y, +Z, -Z; on each face u runs to the right and v up as
//   seen from outside (top and bottom with +Z as up).
// - Sphere: u around the Y axis (0.5 faces -Z, rising toward +X), v from the bottom pole to the top pole.
// - Cylinder: the side only, u around the Y axis as on the sphere, v from bottom to top.
// - Capsule: u around the Y axis, v along the profile from the bottom tip to the top tip.
// - Plane: in XZ facing +Y, u along X and v along Z. Quad: in XY facing -Z, u along X and v along Y.
class Mesh {
public:
    static std::shared_ptr<Mesh> Primitive(PrimitiveKind kind, const Vector3& size);

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    Bounds bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();

    std::optional<PrimitiveKind> primitive() const { return primitive_; }
    Vector3 primitiveSize() const { return size_; }
    // The point and outward normal at a UV of a primitive; nothing for other meshes.
    std::optional<SurfacePoint> SurfaceAt(Vector2 uv) const;

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    void AddBlendShape(const std::string& shapeName) { blendShapes_.push_back(shapeName); }
    // Empty beyond the count.
    std::string GetBlendShapeName(int index) const;
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(const std::string& shapeName) const;

private:
    Bounds bounds_;
    std::optional<PrimitiveKind> primitive_;
    Vector3 size_{0, 0, 0};
    std::vector<std::string> blendShapes_;
};

using MeshRef = std::shared_ptr<Mesh>;

} // namespace platform
