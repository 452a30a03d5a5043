/*
 * Turns a safe area in pixels into anchor fractions of a panel. Awake finds the panel and calls
 * Refresh, which Update repeats; Refresh goes on to ApplySafeArea when the area, screen size or
 * orientation differs from the stored values. In the editor, GetSafeArea can answer a simulated
 * device's area instead of the real one.
 */
#include "framework/core/ZorvFrameworkSafeArea.h"

#include "platform/base/Log.h"
#include "platform/data/TextForms.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

ZorvFrameworkSafeArea::SimDevice ZorvFrameworkSafeArea::Sim = ZorvFrameworkSafeArea::SimDevice::None;

namespace {
bool Same(const platform::Rect& a, const platform::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void ZorvFrameworkSafeArea::Awake() {
    Panel = dynamic_cast<platform::RectTransform*>(transform());
    if (!Panel) {
        platform::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject()->name());
        // Destroys the whole object, not just this component. Panel stays null, which Refresh
        // checks before doing anything.
        platform::Destroy(gameObject());
        return;
    }
    Refresh();
}

void ZorvFrameworkSafeArea::Refresh() {
    if (!Panel)
        return;
    platform::Rect area = GetSafeArea();
    // Size is compared as well as area because the anchors are divided by it: the same area on a
    // resized screen gives other fractions.
    if (Same(area, LastSafeArea) && platform::Screen::width == LastScreenSize[0] &&
        platform::Screen::height == LastScreenSize[1] && platform::Screen::orientation == LastOrientation)
        return;
    LastScreenSize = {platform::Screen::width, platform::Screen::height};
    LastOrientation = platform::Screen::orientation;
    ApplySafeArea(area);
}

platform::Rect ZorvFrameworkSafeArea::GetSafeArea() const {
    platform::Rect area = platform::Screen::safeArea;
    if (platform::Application::isEditor && Sim != SimDevice::None) {
        // Serves SimDevice::iPhoneX, which has no case of its own and reaches default.
        const std::array<platform::Rect, 2>* nsa = &NSA_iPhoneX;
        switch (Sim) {
        case SimDevice::iPhoneXsMax:
            nsa = &NSA_iPhoneXsMax;
            break;
        case SimDevice::Pixel3XL_LSL:
            nsa = &NSA_Pixel3XL_LSL;
            break;
        case SimDevice::Pixel3XL_LSR:
            nsa = &NSA_Pixel3XL_LSR;
            break;
        default:
            break;
        }
        // Entry 0 is for a screen taller than wide, entry 1 for the rest, a square one included.
        // On a 1000 by 2000 screen, the iPhoneX entry 0 gives y of about 83.7 and a height of
        // about 1807.9.
        const platform::Rect& n = (*nsa)[platform::Screen::width < platform::Screen::height ? 0 : 1];
        float w = static_cast<float>(platform::Screen::width), h = static_cast<float>(platform::Screen::height);
        area = platform::Rect{n.x * w, n.y * h, n.width * w, n.height * h};
    }
    return area;
}

void ZorvFrameworkSafeArea::ApplySafeArea(platform::Rect r) {
    // Stored before the axes are overridden, because Refresh compares it with the unchanged area.
    // Storing the widened one could make a panel with ConformX or ConformY off look changed on
    // each Update.
    LastSafeArea = r;
    float w = static_cast<float>(platform::Screen::width), h = static_cast<float>(platform::Screen::height);
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    // A screen with no size has no area to fit: keep the panel as it is.
    if (w <= 0 || h <= 0)
        return;
    // On a 1000 by 2000 screen, an area at y 100 with height 1800 and full width gives anchors
    // from (0, 0.05) to (1, 0.95).
    Panel->anchorMin = {r.x / w, r.y / h};
    Panel->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
    if (Logging)
        platform::Log::Info("New safe area applied to " + gameObject()->name() + ": x=" + platform::FormatFloat(r.x) +
                            ", y=" + platform::FormatFloat(r.y) + ", w=" + platform::FormatFloat(r.width) +
                            ", h=" + platform::FormatFloat(r.height) +
                            " on full extents w=" + std::to_string(platform::Screen::width) +
                            ", h=" + std::to_string(platform::Screen::height));
}
