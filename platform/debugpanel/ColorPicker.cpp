/*
 * Holds the picked colour both as RGB and as hue, saturation and value, and converts between the
 * two. SetColor derives the three numbers from the colour, while SetHSV derives the colour from
 * them and raises the event last, when the new state is already readable.
 */
#include "platform/debugpanel/ColorPicker.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ColorPicker::SetColor(const Color& c) {
    float h, s, v;
    RGBToHSV(c, h, s, v);
    if (s > 0)
        hue_ = h;
    saturation_ = s;
    value_ = v;
    color_ = c;
}

void ColorPicker::SetHSV(float hue, float saturation, float value) {
    SetHSV(hue, saturation, value, color_.a);
}

void ColorPicker::SetHSV(float hue, float saturation, float value, float alpha) {
    // Hue wraps round instead of clamping: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    hue_ = hue - std::floor(hue);
    saturation_ = std::clamp(saturation, 0.f, 1.f);
    value_ = std::clamp(value, 0.f, 1.f);
    Color c = HSVToRGB(hue_, saturation_, value_);
    c.a = std::clamp(alpha, 0.f, 1.f);
    // The three numbers are already stored here, so turning the hue of a grey moves hue_ without
    // raising an event.
    if (c == color_)
        return;
    color_ = c;
    onColorChanged.Invoke(color_);
}

Color ColorPicker::HSVToRGB(float hue, float saturation, float value) {
    float h = (hue - std::floor(hue)) * 6.f;
    float s = std::clamp(saturation, 0.f, 1.f);
    float v = std::clamp(value, 0.f, 1.f);
    // The remainder matters when a tiny negative hue rounds up to a full turn: h is then 6, which
    // becomes sector 0.
    int sector = static_cast<int>(h) % 6;
    float f = h - std::floor(h);
    // Hue 0.5 with full saturation and value gives h 3, f 0, p 0 and q 1, so sector 3 returns (0,
    // 1, 1).
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

void ColorPicker::RGBToHSV(const Color& c, float& hue, float& saturation, float& value) {
    float hi = std::max({c.r, c.g, c.b});
    float lo = std::min({c.r, c.g, c.b});
    float d = hi - lo;
    value = hi;
    saturation = hi > 0 ? d / hi : 0;
    if (d <= 0) {
        hue = 0;
        return;
    }
    float h;
    if (hi == c.r)
        h = (c.g - c.b) / d;
    else if (hi == c.g)
        h = 2 + (c.b - c.r) / d;
    else
        h = 4 + (c.r - c.g) / d;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives -0.5, then -0.083, and
    // one turn more makes 0.917.
    h /= 6;
    hue = h < 0 ? h + 1 : h;
}

} // namespace platform
