#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// A picture as 8-bit RGBA pixels, rows from the top as stored in the file.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Decodes PNG, JPEG and the other formats stb_image reads; throws std::runtime_error with the reason.
    static DecodedImage Decode(std::string_view bytes);
};

} // namespace platform
