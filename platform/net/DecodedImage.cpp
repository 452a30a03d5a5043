/*
 * Turns encoded image bytes into RGBA pixels through stb_image. Decode reads the dimensions first,
 * checks them against the pixel limit, and only then decodes, so an oversized picture is refused
 * before its pixels are allocated.
 */
#include "platform/net/DecodedImage.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <stb_image.h>

namespace platform {

namespace {
// A few bytes can declare a huge picture; refuse before allocating its pixels.
constexpr long long kMaxPixels = 4096LL * 4096LL;
} // namespace

DecodedImage DecodedImage::Decode(std::string_view bytes) {
    // stb_image takes the length as an int, so a larger size would be cut by the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::runtime_error("image decoding failed: data too large");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        throw std::runtime_error(std::string("image decoding failed: ") + stbi_failure_reason());
    // Widened before multiplying: 65536 x 65536 would overflow an int.
    if (static_cast<long long>(width) * height > kMaxPixels)
        throw std::runtime_error("image decoding failed: " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels is too large");
    // The final 4 asks for four channels whatever the file has; channels still receives the file's
    // own count. The unique_ptr frees the pixels even if the copy below throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     stbi_image_free);
    if (!pixels)
        throw std::runtime_error(std::string("image decoding failed: ") + stbi_failure_reason());
    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
    return image;
}

} // namespace platform
