/*
 * Guards indexed access to the line's points and computes their box in the transform's local
 * space.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/Transform.h"

namespace platform {

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[index] : Vector3{0, 0, 0};
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount())
        positions_[index] = p;
}

Bounds LineRenderer::LocalBounds() const {
    if (positions_.empty())
        return {};
    auto local = [this](const Vector3& p) { return useWorldSpace ? transform()->InverseTransformPoint(p) : p; };
    // Starting at the first point keeps the origin out of the box. Line widths are not added.
    Bounds b(local(positions_[0]), Vec3::zero);
    for (auto& p : positions_)
        b.Encapsulate(local(p));
    return b;
}

} // namespace platform
