/*
 * Paints a texture by testing where each texel sits in the world. Texels() places the texel
 * centres on the mesh, caching mesh-space points and recomputing world ones on each call;
 * PaintWhere colours those a shape test accepts, and ColorAt picks the nearest. The texture,
 * painted_ and the cached points share one row-by-row index, so a change of resolution has to
 * renew all three. Under finds the surface a ray meets.
 */
#include "platform/paint/PaintableSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace platform {

namespace {
constexpr int DefaultTexels = 64;

bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}
} // namespace

PaintableSurface::PaintableSurface()
    : texture_(std::make_shared<Texture2D>(DefaultTexels, DefaultTexels)),
      painted_(static_cast<size_t>(DefaultTexels) * DefaultTexels, false) {}

void PaintableSurface::Awake() {
    if (auto filter = GetComponent<MeshFilter>(); !filter || !filter->sharedMesh || !filter->sharedMesh->primitive())
        Log::Warning("PaintableSurface on " + gameObject()->name() + " has no primitive mesh to paint on");
    BindToRenderer();
}

void PaintableSurface::BindToRenderer() {
    if (auto renderer = GetComponent<Renderer>())
        renderer->material()->SetMainTexture(texture_);
}

void PaintableSurface::SetResolution(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    texture_ = std::make_shared<Texture2D>(width, height);
    painted_.assign(static_cast<size_t>(width) * height, false);
    // Points cached for the old grid would carry indexes that don't fit the new one; an empty
    // cache makes Texels() rebuild them.
    local_.clear();
    if (awoken())
        BindToRenderer();
}

void PaintableSurface::Clear() {
    texture_->SetPixels(std::vector<Color>(painted_.size(), Color::white()));
    std::fill(painted_.begin(), painted_.end(), false);
    texture_->Apply();
}

// The returned vector is world_ itself, so references and pointers into it last only until the
// next call.
const std::vector<PaintableSurface::Texel>& PaintableSurface::Texels() {
    world_.clear();
    auto filter = GetComponent<MeshFilter>();
    MeshRef mesh = filter ? filter->sharedMesh : nullptr;
    if (!mesh || !mesh->primitive())
        return world_;
    if (mesh != mesh_ || local_.empty()) {
        mesh_ = mesh;
        local_.clear();
        int w = width(), h = height();
        // Samples texel centres: in a grid 64 wide, x = 0 gives u = 0.5 / 64 = 0.0078125. Rows are
        // stored in order, so index = y * width + x, and index 130 is x = 2, y = 2.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                local_.push_back(*mesh->SurfaceAt({(x + 0.5f) / w, (y + 0.5f) / h}));
    }
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale, but not
    // of unit length, hence the division below; a zero normal stays zero.
    glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    world_.reserve(local_.size());
    for (size_t i = 0; i < local_.size(); ++i) {
        Vector3 n = normals * local_[i].normal;
        float len = glm::length(n);
        world_.push_back(
            {Vector3(toWorld * Vector4(local_[i].position, 1)), len > 0 ? n / len : n, static_cast<int>(i)});
    }
    return world_;
}

int PaintableSurface::PaintWhere(const Color& color, const std::function<bool(const Texel&)>& touches) {
    int count = 0;
    for (auto& t : Texels()) {
        if (!touches(t))
            continue;
        texture_->SetPixel(t.index % width(), t.index / width(), color);
        painted_[t.index] = true;
        ++count;
    }
    // Apply runs once for the whole batch, and not at all when no texel was touched.
    if (count > 0)
        texture_->Apply();
    return count;
}

// Ignores normals, so a thin object can take paint on its far side too.
int PaintableSurface::PaintSphere(const Vector3& center, float radius, const Color& color) {
    return PaintWhere(color, [&](const Texel& t) { return glm::length(t.position - center) <= radius; });
}

int PaintableSurface::PaintDisc(const Vector3& point, const Vector3& direction, float radius, const Color& color) {
    if (glm::length(direction) <= 0)
        return 0;
    Vector3 d = glm::normalize(direction);
    return PaintWhere(color, [&](const Texel& t) {
        // Splits the offset into a part along the direction and a part across it. With d = (0, 0,
        // 1) and radius 0.1, offset (0.03, 0.04, 0.05) is 0.05 along and 0.05 across, so the texel
        // is painted if its normal points against d.
        Vector3 offset = t.position - point;
        float along = glm::dot(offset, d);
        return glm::dot(t.normal, d) < 0 && std::abs(along) <= radius && glm::length(offset - along * d) <= radius;
    });
}

std::optional<Color> PaintableSurface::ColorAt(const Vector3& worldPoint, const Vector3& worldNormal) {
    const Texel* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (auto& t : Texels()) {
        // A zero worldNormal gives a dot product of 0 and so lets every texel through.
        if (glm::dot(t.normal, worldNormal) < 0)
            continue;
        float distance = glm::length(t.position - worldPoint);
        if (distance < best) {
            best = distance;
            nearest = &t;
        }
    }
    if (!nearest)
        return std::nullopt;
    return texture_->GetPixel(nearest->index % width(), nearest->index / width());
}

PaintableSurface* PaintableSurface::Under(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!Physics::Raycast(ray, hit, maxDistance, layerMask))
        return nullptr;
    auto surface = hit.gameObject()->GetComponent<PaintableSurface>();
    return surface && surface->isActiveAndEnabled() ? surface.Get() : nullptr;
}

std::optional<Color> PaintableSurface::ReadColor(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    auto* surface = Under(ray, hit, maxDistance, layerMask);
    return surface ? surface->ColorAt(hit.point, hit.normal) : std::nullopt;
}

float PaintableSurface::PaintedFraction() const {
    // The division holds because painted_ is never empty: SetResolution keeps both sides at 1 or
    // more.
    return static_cast<float>(std::count(painted_.begin(), painted_.end(), true)) / painted_.size();
}

// Looks at present colours, not at painted_, so bare texels count when the colour asked for is
// white.
float PaintableSurface::Fraction(const Color& color, float tolerance) const {
    auto& pixels = texture_->GetPixels();
    auto n = std::count_if(pixels.begin(), pixels.end(), [&](const Color& c) { return Near(c, color, tolerance); });
    return static_cast<float>(n) / pixels.size();
}

} // namespace platform
