/*
 * Generates primitive meshes and maps uv coordinates to points and normals on their surfaces.
 * Primitive records the kind and size, then AddGrid samples SurfaceAt over a uv grid, so the
 * vertices and later surface queries share the same formulas. SurfaceAt works from the recorded
 * kind and size, so editing the vertices afterwards does not affect it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr float TwoPi = 2 * Mathf::PI;

struct Face {
    Vector3 normal, right, up;
};
// Right and up of each box face as seen from outside.
constexpr std::array<Face, 6> BoxFaces{{
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
}};

// Horizontal unit direction for u: 0.5 faces -Z, rising toward +X.
Vector3 Around(float u) {
    // u = 0.75 gives a quarter turn and +X; u = 0 and u = 1 meet at +Z, where the texture seam
    // lies.
    float a = (u - 0.5f) * TwoPi;
    return {std::sin(a), 0, -std::cos(a)};
}

// A unit-space normal scaled onto an ellipsoid-like shape of the given half size.
Vector3 Stretch(const Vector3& unitNormal, const Vector3& half, float radius) {
    // Each axis is divided by its half size so normals stay perpendicular on squashed shapes. The
    // floor avoids division by zero on flat ones.
    Vector3 n{unitNormal.x * radius / std::max(half.x, 1e-6f), unitNormal.y,
              unitNormal.z * radius / std::max(half.z, 1e-6f)};
    return glm::normalize(n);
}

SurfacePoint Capsule(const Vector2& uv, const Vector3& size) {
    Vector3 half = size * 0.5f;
    // The smallest half size limits the radius, so the straight side below cannot become negative.
    float r = std::min(std::min(half.x, half.z), half.y);
    float side = size.y - 2 * r;
    float cap = Mathf::PI / 2 * r;
    // v advances by length along the profile: bottom cap, side, top cap. Size (1, 2, 1) gives r =
    // 0.5, side = 1 and caps of about 0.785, so v = 0.5 is s of about 1.285 and y = 0.
    float s = Mathf::Clamp01(uv.y) * (2 * cap + side);
    Vector3 h = Around(uv.x);
    float rho, y, ny;
    if (s < cap) {
        // The angle runs from -90 degrees at the bottom pole to 0 where the side begins; the top
        // cap continues from 0 to 90.
        float b = s / std::max(r, 1e-6f) - Mathf::PI / 2;
        rho = std::cos(b), ny = std::sin(b), y = -side / 2 + r * std::sin(b);
    } else if (s <= cap + side) {
        rho = 1, ny = 0, y = -side / 2 + (s - cap);
    } else {
        float b = (s - cap - side) / std::max(r, 1e-6f);
        rho = std::cos(b), ny = std::sin(b), y = side / 2 + r * std::sin(b);
    }
    Vector3 p{h.x * rho * half.x, y, h.z * rho * half.z};
    return {p, Stretch({h.x * rho, ny, h.z * rho}, half, r)};
}

void AddGrid(Mesh& m, int cols, int rows, float u0, float u1) {
    // Indices start after the existing vertices, because a box appends six grids to one mesh.
    int base = static_cast<int>(m.vertices.size());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            Vector2 uv{u0 + (u1 - u0) * i / cols, static_cast<float>(j) / rows};
            // Sample just inside the strip so box faces keep their own side at the edges.
            Vector2 at{std::clamp(uv.x, u0 + 1e-5f, u1 - 1e-5f), uv.y};
            // Dereferencing requires primitive_ to be set already, which Primitive does before
            // calling here.
            auto p = *m.SurfaceAt(at);
            m.vertices.push_back(p.position);
            m.normals.push_back(p.normal);
            // Stores the exact grid uv; only the sampling position was moved inward.
            m.uv.push_back(uv);
        }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // a and b are neighbours in one row, c and d sit above them. With u to the right and v
            // up both triangles run clockwise; a single cell gives 0, 2, 3 and 0, 3, 1.
            int a = base + j * (cols + 1) + i, b = a + 1, c = a + cols + 1, d = c + 1;
            m.triangles.insert(m.triangles.end(), {a, c, d, a, d, b});
        }
}

} // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveKind kind, const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    m->primitive_ = kind;
    m->size_ = size;
    switch (kind) {
    case PrimitiveKind::Box:
        m->name = "Cube";
        // Each face takes a sixth of the u range, the same split SurfaceAt uses to find the face.
        for (int f = 0; f < 6; ++f)
            AddGrid(*m, 1, 1, f / 6.f, (f + 1) / 6.f);
        break;
    case PrimitiveKind::Sphere:
        m->name = "Sphere";
        AddGrid(*m, 24, 12, 0, 1);
        break;
    case PrimitiveKind::Cylinder:
        m->name = "Cylinder";
        AddGrid(*m, 24, 1, 0, 1);
        break;
    case PrimitiveKind::Capsule:
        m->name = "Capsule";
        AddGrid(*m, 24, 16, 0, 1);
        break;
    case PrimitiveKind::Plane:
        m->name = "Plane";
        AddGrid(*m, 10, 10, 0, 1);
        break;
    case PrimitiveKind::Quad:
        m->name = "Quad";
        AddGrid(*m, 1, 1, 0, 1);
        break;
    }
    // Bounds come from the requested size because the inset samples stop slightly short of the
    // edges. Flat shapes drop the axis they do not fill.
    Vector3 extent = size;
    if (kind == PrimitiveKind::Plane)
        extent.y = 0;
    if (kind == PrimitiveKind::Quad)
        extent.z = 0;
    m->bounds_ = Bounds(Vec3::zero, extent);
    return m;
}

// Needed after changing the vertices, as the stored bounds do not follow them.
void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    bounds_ = Bounds(vertices[0], Vec3::zero);
    for (auto& v : vertices)
        bounds_.Encapsulate(v);
}

std::optional<SurfacePoint> Mesh::SurfaceAt(Vector2 uv) const {
    if (!primitive_)
        return std::nullopt;
    Vector3 half = size_ * 0.5f;
    float u = Mathf::Clamp01(uv.x), v = Mathf::Clamp01(uv.y);
    switch (*primitive_) {
    case PrimitiveKind::Box: {
        // u = 0.25 gives 1.5: face 1, halfway across. u = 1 gives 6 and is held at face 5 with fu
        // = 1, its far edge.
        int f = std::min(5, static_cast<int>(u * 6));
        float fu = u * 6 - f;
        const Face& face = BoxFaces[f];
        Vector3 unit = face.normal * 0.5f + face.right * (fu - 0.5f) + face.up * (v - 0.5f);
        return SurfacePoint{unit * size_, face.normal};
    }
    case PrimitiveKind::Sphere: {
        // v = 0 is the bottom pole, 0.5 the equator and 1 the top pole.
        float phi = v * Mathf::PI;
        Vector3 h = Around(u);
        Vector3 d{std::sin(phi) * h.x, -std::cos(phi), std::sin(phi) * h.z};
        Vector3 n{d.x / std::max(half.x, 1e-6f), d.y / std::max(half.y, 1e-6f), d.z / std::max(half.z, 1e-6f)};
        return SurfacePoint{d * half, glm::normalize(n)};
    }
    case PrimitiveKind::Cylinder: {
        Vector3 h = Around(u);
        // The wall normal has no y part, so the radius passed to Stretch cancels out when
        // normalising.
        return SurfacePoint{{h.x * half.x, (v - 0.5f) * size_.y, h.z * half.z}, Stretch(h, half, 1)};
    }
    case PrimitiveKind::Capsule:
        return Capsule({u, v}, size_);
    case PrimitiveKind::Plane:
        return SurfacePoint{{(u - 0.5f) * size_.x, 0, (v - 0.5f) * size_.z}, Vec3::up};
    case PrimitiveKind::Quad:
        return SurfacePoint{{(u - 0.5f) * size_.x, (v - 0.5f) * size_.y, 0}, Vec3::back};
    }
    return std::nullopt;
}

std::string Mesh::GetBlendShapeName(int index) const {
    return index >= 0 && index < blendShapeCount() ? blendShapes_[index] : std::string();
}

int Mesh::GetBlendShapeIndex(const std::string& shapeName) const {
    auto it = std::find(blendShapes_.begin(), blendShapes_.end(), shapeName);
    // Duplicate names give the first index. The -1 for an unknown name can be passed to
    // GetBlendShapeName, which returns an empty string for it.
    return it == blendShapes_.end() ? -1 : static_cast<int>(it - blendShapes_.begin());
}

} // namespace platform
