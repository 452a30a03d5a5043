#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/Texture.h"

namespace platform {

// A texture with readable and writable pixels; (0, 0) is the bottom-left texel.
class Texture2D : public Texture {
public:
    // A texture of the given size, every texel white.
    Texture2D(int width, int height);
    // From decoded RGBA bytes, four per texel, rows top first as image decoders give them.
    static std::shared_ptr<Texture2D> FromRGBA(int width, int height, const std::uint8_t* rgba);

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at normalised coordinates (0..1 from the bottom-left).
    Color GetPixelBilinear(float u, float v) const;
    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, const Color& c);
    // Row by row from the bottom.
    const std::vector<Color>& GetPixels() const { return pixels_; }
    // Needs exactly width × height colours; anything else is refused with an error line.
    void SetPixels(const std::vector<Color>& pixels);
    // Uploads the pixel changes; counted since nothing is drawn.
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

private:
    std::vector<Color> pixels_;
    int applyCount_ = 0;
};

using Texture2DRef = std::shared_ptr<Texture2D>;

} // namespace platform
