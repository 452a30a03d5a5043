/*
 * Derives a collider shape from a mesh each time it is asked, with nothing cached, so later
 * changes of mesh or scale show up in the next call. Sizes use the absolute world scale, since a
 * mirrored object must not get negative extents. With no mesh at all the shape stays
 * default-constructed.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace platform {

ColliderShape MeshCollider::Shape() const {
    MeshRef mesh = sharedMesh;
    if (!mesh)
        if (auto filter = GetComponent<MeshFilter>())
            mesh = filter->sharedMesh;
    ColliderShape s;
    if (!mesh)
        return s;
    Vector3 lossy = transform()->lossyScale();
    Vector3 scale = glm::abs(lossy);
    auto kind = mesh->primitive();
    if (!kind) {
        Bounds b = mesh->bounds();
        s.kind = ColliderShape::Kind::Box;
        // The centre takes the signed scale: with x scale -2 a centre at x = 1 moves to -2, while
        // an extent of 1 becomes 2.
        s.center = b.center * lossy;
        s.halfExtents = glm::abs(b.extents) * scale;
        return s;
    }
    Vector3 half = glm::abs(mesh->primitiveSize()) * scale * 0.5f;
    switch (*kind) {
    case PrimitiveKind::Box:
        s.kind = ColliderShape::Kind::Box;
        s.halfExtents = half;
        break;
    case PrimitiveKind::Plane:
        s.kind = ColliderShape::Kind::Box;
        s.halfExtents = {half.x, 0, half.z};
        break;
    case PrimitiveKind::Quad:
        s.kind = ColliderShape::Kind::Box;
        s.halfExtents = {half.x, half.y, 0};
        break;
    case PrimitiveKind::Sphere:
        s.kind = ColliderShape::Kind::Sphere;
        s.radius = std::max({half.x, half.y, half.z});
        break;
    case PrimitiveKind::Capsule:
        s.kind = ColliderShape::Kind::Capsule;
        // The smallest half size keeps the radius within half.y, so the height is at least twice
        // the radius: halves (0.5, 1, 0.5) give radius 0.5 and height 2.
        s.radius = std::min({half.x, half.y, half.z});
        s.height = 2 * half.y;
        break;
    case PrimitiveKind::Cylinder:
        s.kind = ColliderShape::Kind::Cylinder;
        s.halfExtents = {std::max(half.x, half.z), half.y, 0};
        break;
    }
    return s;
}

} // namespace platform
