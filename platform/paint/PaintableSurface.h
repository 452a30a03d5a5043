#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"

namespace platform {

// A texel grid laid over the UV space of the primitive mesh on the same object, white when bare.
// The grid is a texture that becomes the main texture of the object's renderer when the surface wakes,
// so what is painted is what the material shows. Texel centres are placed on the mesh through its
// UV-to-surface mapping; a mesh that is not a primitive cannot be painted.
class PaintableSurface : public Behaviour {
public:
    PaintableSurface();

    void Awake() override;

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    // A new bare grid of this many texels (64 × 64 by default).
    void SetResolution(int width, int height);
    Texture2DRef texture() const { return texture_; }
    // Bare again: every texel white and unpainted.
    void Clear();

    // Texels whose surface point lies within the sphere take the colour; returns how many.
    int PaintSphere(const Vector3& center, float radius, const Color& color);
    // A decal projected along `direction` onto the surface around `point`: texels facing the projector
    // within `radius` of the point across the direction and within `radius` along it. Returns how many.
    int PaintDisc(const Vector3& point, const Vector3& direction, float radius, const Color& color);

    // The colour of the texel nearest a world point; with a normal, only texels facing that way count.
    std::optional<Color> ColorAt(const Vector3& worldPoint, const Vector3& worldNormal = Vec3::zero);

    // The active surface whose collider the ray meets first, and where; nullptr when the ray meets none.
    static PaintableSurface* Under(const Ray& ray, RaycastHit& hit, float maxDistance = Physics::Infinity,
                                   int layerMask = Physics::DefaultRaycastLayers);
    // The colour under a ray: of the texel nearest where it meets a paintable surface.
    static std::optional<Color> ReadColor(const Ray& ray, float maxDistance = Physics::Infinity,
                                          int layerMask = Physics::DefaultRaycastLayers);

    // Share of texels painted at least once (whatever colour), 0..1.
    float PaintedFraction() const;
    // Share of texels whose colour is within `tolerance` of `color` on every channel, 0..1.
    float Fraction(const Color& color, float tolerance = 0.01f) const;

private:
    struct Texel {
        Vector3 position; // world
        Vector3 normal;   // world, unit
        int index;
    };
    // World-space texel centres of the current mesh and pose; empty without a primitive mesh.
    const std::vector<Texel>& Texels();
    int PaintWhere(const Color& color, const std::function<bool(const Texel&)>& touches);
    void BindToRenderer();

    Texture2DRef texture_;
    std::vector<bool> painted_;
    MeshRef mesh_;                    // the mesh the local points were made for
    std::vector<SurfacePoint> local_; // texel centres in the mesh's space
    std::vector<Texel> world_;
};

} // namespace platform
