#pragma once

#include "platform/engine/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A texture (a picture, a render texture) over the rectangle.
class RawImage : public Graphic {
public:
    TextureRef texture;
    Rect uvRect{0, 0, 1, 1};
};

} // namespace platform
