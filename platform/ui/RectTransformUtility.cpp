/*
 * Maps between screen pixels and a rectangle's own space by sending a ray along z through the
 * screen point and meeting it with the rectangle's plane.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& local) {
    rect.GetWorldCorners();
    Matrix4x4 toLocal = rect.worldToLocalMatrix();
    // With 1 in w the matrix's translation moves the point; with 0 it leaves the direction alone.
    Vector3 origin(toLocal * Vector4(screenPoint, 0, 1));
    Vector3 dir(toLocal * Vector4(0, 0, 1, 0));
    if (std::abs(dir.z) < 1e-9f)
        return false;
    // The plane is z = 0 in local space: origin.z 6 and dir.z -2 give t = 3.
    float t = -origin.z / dir.z;
    local = Vector2(origin + dir * t);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Vector2 RectTransformUtility::ScreenCenter(RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    return Vector2((c[0] + c[2]) * 0.5f);
}

} // namespace platform
