/*
 * Paints a sphere around the object's position on each active, enabled surface and adds up the
 * texels; repainted texels count again.
 */
#include "platform/paint/SpherePainter.h"

#include "platform/engine/GameObject.h"
#include "platform/paint/PaintableSurface.h"

namespace platform {

int SpherePainter::Paint() {
    int count = 0;
    Vector3 center = transform()->position();
    for (auto& surface : GameObject::FindObjectsOfType<PaintableSurface>())
        if (surface && surface->isActiveAndEnabled())
            count += surface->PaintSphere(center, radius, color);
    return count;
}

} // namespace platform
