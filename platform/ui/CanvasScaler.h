#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace platform {

// Scales a root canvas: a constant factor, or with the screen size against a reference resolution, matching
// its width (0), its height (1) or a blend in between on a logarithmic scale.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;

    float ComputeScaleFactor() const;
    // exp2(lerp(log2(w / refW), log2(h / refH), match))
    static float ScaleWithScreenSize(Vector2 screen, Vector2 reference, float match);
};

} // namespace platform
