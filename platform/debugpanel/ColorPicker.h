#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/events/Event.h"

namespace platform {

// The panel's colour-picker widget: hue, saturation and value (each 0..1) giving a colour.
// It keeps its own hue, so dragging saturation or value to 0 and back does not lose it.
class ColorPicker : public Component {
public:
    // Raised when the picked colour changes through SetHSV (the person's drag), not through SetColor.
    Event<Color> onColorChanged;

    Color color() const { return color_; }
    // Shows a colour (its alpha kept); hue stays as it was for a grey.
    void SetColor(const Color& c);
    void SetHSV(float hue, float saturation, float value);
    // The same with the colour's alpha (0..1) set too.
    void SetHSV(float hue, float saturation, float value, float alpha);
    float hue() const { return hue_; }
    float saturation() const { return saturation_; }
    float value() const { return value_; }

    static Color HSVToRGB(float hue, float saturation, float value);
    // Hue 0 for a grey.
    static void RGBToHSV(const Color& c, float& hue, float& saturation, float& value);

private:
    Color color_ = Color::white();
    float hue_ = 0, saturation_ = 0, value_ = 1;
};

} // namespace platform
