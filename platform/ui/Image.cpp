/*
 * Sizes an image to its sprite and decides which points of it are filled. IsFilledAt works in
 * coordinates from 0 to 1 across the rectangle, handles the straight fills itself and leaves the
 * radial ones to RadialCovers, which compares angles about a corner, an edge midpoint or the
 * centre.
 */
#include "platform/ui/Image.h"

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {

namespace {
struct RadialStart {
    Vector2 centre;
    Vector2 direction; // where a clockwise fill starts
};
// By origin: the corner or edge the fill turns about, and where it starts when turning clockwise.
constexpr std::array<RadialStart, 4> Starts90{
    {{{0, 0}, {0, 1}}, {{0, 1}, {1, 0}}, {{1, 1}, {0, -1}}, {{1, 0}, {-1, 0}}}};
constexpr std::array<RadialStart, 4> Starts180{
    {{{0.5f, 0}, {-1, 0}}, {{0, 0.5f}, {0, 1}}, {{0.5f, 1}, {1, 0}}, {{1, 0.5f}, {0, -1}}}};
constexpr std::array<RadialStart, 4> Starts360{
    {{{0.5f, 0.5f}, {0, -1}}, {{0.5f, 0.5f}, {1, 0}}, {{0.5f, 0.5f}, {0, 1}}, {{0.5f, 0.5f}, {-1, 0}}}};

Vector2 RotateClockwise(Vector2 v, float degrees) {
    float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {v.x * c + v.y * s, -v.x * s + v.y * c};
}
} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt)
        return;
    // A sprite authored at the canvas's reference density shows one texel per canvas unit.
    Canvas* c = canvas();
    auto scaler = c ? c->rootCanvas()->GetComponent<CanvasScaler>() : Ref<CanvasScaler>();
    float reference = scaler ? scaler->referencePixelsPerUnit : 100.f;
    // A 200x100 sprite at 50 pixels per unit against a reference of 100 becomes 400x200.
    rt->sizeDelta = sprite->rect().size() * (reference / sprite->pixelsPerUnit());
    // Joined anchors make sizeDelta the actual size instead of an offset from the parent's size.
    rt->anchorMax = rt->anchorMin;
}

// Measures the angle from the fill's start to p and compares it with the filled share of the
// sweep. For a clockwise 90 degree fill from origin 0 at 0.5, the limit is 45: (0.3, 0.6) lies at
// about 27 and is filled, (0.6, 0.3) at about 63 is not.
bool Image::RadialCovers(Vector2 p, float degrees) const {
    const auto& table = degrees == 90 ? Starts90 : degrees == 180 ? Starts180 : Starts360;
    RadialStart start = table[static_cast<size_t>(fillOrigin) % 4];
    Vector2 v = p - start.centre;
    // The turning point itself has no angle, so any fill above zero covers it.
    if (glm::length(v) < 1e-6f)
        return fillAmount_ > 0;
    // Counter-clockwise fills start where a clockwise one would end.
    Vector2 d = fillClockwise ? start.direction : RotateClockwise(start.direction, degrees);
    float cross = d.x * v.y - d.y * v.x, dot = d.x * v.x + d.y * v.y;
    float angle = std::atan2(fillClockwise ? -cross : cross, dot) * Mathf::Rad2Deg;
    if (angle < 0)
        angle += 360;
    return angle <= fillAmount_ * degrees + 1e-4f && angle <= degrees + 1e-4f;
}

bool Image::IsFilledAt(Vector2 p) const {
    if (p.x < 0 || p.y < 0 || p.x > 1 || p.y > 1)
        return false;
    if (type != Type::Filled)
        return true;
    // Without this, an empty fill would still cover its starting edge, where p.x <= 0 holds at x =
    // 0.
    if (fillAmount_ <= 0)
        return false;
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // An amount of 0.25 covers x from 0.75 up when filling from the right, and up to 0.25
        // otherwise.
        return fillOrigin == Right ? p.x >= 1 - fillAmount_ : p.x <= fillAmount_;
    case FillMethod::Vertical:
        return fillOrigin == Top ? p.y >= 1 - fillAmount_ : p.y <= fillAmount_;
    case FillMethod::Radial90:
        return RadialCovers(p, 90);
    case FillMethod::Radial180:
        return RadialCovers(p, 180);
    case FillMethod::Radial360:
        return RadialCovers(p, 360);
    }
    return true;
}

} // namespace platform
