/*
 * Casts a ray along the forward axis, reports the colour at the hit to listeners, then paints a
 * disc there.
 */
#include "platform/paint/DecalPainter.h"

#include "platform/engine/Transform.h"
#include "platform/paint/PaintableSurface.h"

namespace platform {

int DecalPainter::Paint() {
    Ray ray(transform()->position(), transform()->forward());
    RaycastHit hit;
    auto* surface = PaintableSurface::Under(ray, hit, maxDistance, layerMask);
    if (!surface)
        return 0;
    // Painting first would make this read back the painter's own colour.
    if (auto under = surface->ColorAt(hit.point, hit.normal))
        onColorRead.Invoke(*under);
    return surface->PaintDisc(hit.point, ray.direction, radius, color);
}

} // namespace platform
