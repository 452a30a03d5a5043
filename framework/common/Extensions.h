#pragma once

#include "platform/render/Texture2D.h"

class Extensions {
public:
    // Stacks `first` above `second` in `combined`, each centred across the other's width; `second` covers the
    // one row they share.
    static void CombineTextures(platform::Texture2D& combined, const platform::Texture2D& first,
                                const platform::Texture2D& second);
};
