/*
 * Holds texels in one array, row by row, with (x, y) at index y * width + x. Negative sizes become
 * zero, which gives an empty texture. Reads clamp to the edge while single writes outside are
 * dropped, and SetPixels replaces the whole array only when the count matches.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace platform {

Texture2D::Texture2D(int width, int height)
    : Texture(std::max(width, 0), std::max(height, 0)),
      pixels_(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), Color::white()) {}

std::shared_ptr<Texture2D> Texture2D::FromRGBA(int width, int height, const std::uint8_t* rgba) {
    auto t = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < t->height(); ++y)
        for (int x = 0; x < t->width(); ++x) {
            // Flips the rows, as the source starts at the top: with height 4, y 0 reads source row
            // 3. The buffer must hold width * height * 4 bytes.
            const std::uint8_t* p = rgba + (static_cast<size_t>(t->height() - 1 - y) * t->width() + x) * 4;
            t->pixels_[static_cast<size_t>(y) * t->width() + x] = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f,
                                                                   p[3] / 255.f};
        }
    return t;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (pixels_.empty())
        return Color::clear();
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return pixels_[static_cast<size_t>(y) * width() + x];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres lie at half positions, hence the 0.5: with width 4, u 0.5 gives fx 1.5, an
    // even mix of columns 1 and 2.
    float fx = u * width() - 0.5f, fy = v * height() - 0.5f;
    // Rounding down keeps tx and ty from going negative: at u 0, fx is -0.5, so x0 is -1 with tx
    // 0.5, and GetPixel clamps that column to 0.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    pixels_[static_cast<size_t>(y) * width() + x] = c;
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D.SetPixels: " + std::to_string(pixels.size()) + " colours for a texture of " +
                   std::to_string(pixels_.size()) + " texels");
        return;
    }
    pixels_ = pixels;
}

} // namespace platform
