/*
 * Provides the rectangle type shared by screen and UI layout code, along with the global screen
 * state. The screen values are plain statics: changing width or height does not adjust safeArea or
 * orientation.
 */
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SystemInfo.h"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    // The left and bottom edges count as inside, the right and top do not, so adjoining rectangles
    // never both claim a point on their shared edge.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The simulated phone's screen (pixels from the bottom-left).
class Screen {
public:
    static int width;
    static int height;
    static float dpi;
    static Rect safeArea;
    static ScreenOrientation orientation;
    static void Reset();
};

} // namespace platform
