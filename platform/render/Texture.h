#pragma once

#include <memory>
#include <string>

namespace platform {

// Something a material or an image can show: a size in texels.
class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }

    std::string name;

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

using TextureRef = std::shared_ptr<Texture>;

} // namespace platform
