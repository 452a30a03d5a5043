/*
 * Computes a canvas scale factor, either the fixed one or one derived from the screen size.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/Screen.h"

namespace platform {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor;
    return ScaleWithScreenSize({static_cast<float>(Screen::width), static_cast<float>(Screen::height)},
                               referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match) {
    // The ratios and their logarithms need positive sizes.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    // For 1600x600 against 800x600, w is 1 and h is 0; a match of 0.5 gives 2^0.5, about 1.41.
    float w = std::log2(screen.x / reference.x), h = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(w, h, match));
}

} // namespace platform
