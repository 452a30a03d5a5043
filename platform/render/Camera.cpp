/*
 * Tracks live cameras and converts points between world, viewport and screen space. World points
 * go through ToView into camera space and are divided by HalfExtent to reach viewport coordinates;
 * the reverse path multiplies by it and ends in FromView. Screen conversions add a scaling by the
 * pixel size, and rays are built from the viewport conversion.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace platform {

namespace {
// Holds raw, non-owning pointers in creation order. The constructor adds and the destructor
// removes each camera, so no entry outlives its object.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Ref<Camera> Camera::main() {
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled() && c->CompareTag("MainCamera"))
            return Ref<Camera>(c);
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    for (Camera* c : Registry())
        if (c->IsAlive() && c->isActiveAndEnabled())
            out.emplace_back(c);
    return out;
}

Vector3 Camera::ToView(const Vector3& world) const {
    // Undoes the steps of FromView in reverse order: first the position, then the rotation.
    return glm::inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::FromView(const Vector3& view) const {
    return transform()->position() + transform()->rotation() * view;
}

Vector2 Camera::HalfExtent(float z) const {
    // Orthographic views have the same extent at any distance. In perspective it grows with z: 60
    // degrees at z = 10 gives a half height of 10 * tan(30°), about 5.77.
    float halfHeight = orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 v = ToView(world);
    // A point in the camera's plane has no perspective projection; keep it finite. Behind the camera the
    // division by a negative distance mirrors the point, as a projection does.
    Vector2 half = HalfExtent(std::abs(v.z) < 1e-7f ? 1e-7f : v.z);
    // The view centre maps to 0.5 and an offset of one half extent to 0 or 1. z keeps the real
    // distance, which ViewportToWorldPoint needs to invert the result.
    return {0.5f + 0.5f * v.x / half.x, 0.5f + 0.5f * v.y / half.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // In perspective the extent at z = 0 is zero, so every viewport point there becomes the camera
    // position.
    Vector2 half = HalfExtent(viewport.z);
    return FromView({(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The viewport's own z is ignored; rays start on the near plane.
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return Ray(onNear, transform()->forward());
    // Perspective rays spread from the camera position, so nearClipPlane must not be 0: both
    // points would coincide and leave no direction.
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::RenderToCubemap(const CubemapRef& cubemap, int faceMask) {
    if (!cubemap)
        return false;
    ++cubemapRenders_;
    ++cubemap->renderCount_;
    // Keeps the six face bits, so a mask of -1 is stored as 63.
    cubemap->lastFaceMask_ = faceMask & 63;
    return true;
}

} // namespace platform
