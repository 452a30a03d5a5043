#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace testing_support {

// The PNG file of `width` x `height` RGBA pixels, row by row.
inline std::string Png(const std::vector<std::uint8_t>& rgba, int width, int height) {
    std::string out;
    stbi_write_png_to_func([](void* context, void* data,
                              int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                           &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

} // namespace testing_support
