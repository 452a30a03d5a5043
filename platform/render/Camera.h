#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Math.h"
#include "platform/engine/Screen.h"
#include "platform/render/Cubemap.h"
#include "platform/render/RenderTexture.h"

namespace platform {

// A view of the scene along its transform's forward. Its pixel rectangle is the whole screen.
// Screen points are pixels from the bottom-left; viewport points are 0..1; the z of both is the distance
// along the view direction in world units.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view height in world units
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;
    // Where it renders instead of the screen, when set.
    RenderTextureRef targetTexture;

    // The first enabled camera on an active object tagged "MainCamera".
    static Ref<Camera> main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Ref<Camera>> allCameras();

    int pixelWidth() const { return Screen::width; }
    int pixelHeight() const { return Screen::height; }
    Rect pixelRect() const { return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }
    float aspect() const { return static_cast<float>(Screen::width) / static_cast<float>(Screen::height); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, unit direction.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Renders the faces in faceMask (bit per face, all six by default) into the cube map: recorded, not drawn.
    bool RenderToCubemap(const CubemapRef& cubemap, int faceMask = 63);
    int cubemapRenderCount() const { return cubemapRenders_; }

private:
    // Camera-space point (x right, y up, z along the view) to world and back, ignoring the transform's scale.
    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;
    // Half the view's width and height at distance z.
    Vector2 HalfExtent(float z) const;
    int cubemapRenders_ = 0;
};

} // namespace platform
