/*
 * Checks how two textures are stacked into one, using solid colours so that each pixel shows its
 * source.
 */
#include <gtest/gtest.h>

#include "framework/common/Extensions.h"

using platform::Color;
using platform::Texture2D;

namespace {

Texture2D Filled(int w, int h, Color c) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel(x, y, c);
    return t;
}

TEST(ExtensionsTest, CombineTexturesCentresTheNarrowerAndTheSecondCoversTheSharedRow) {
    Texture2D first = Filled(2, 2, Color::red()), second = Filled(4, 3, Color::blue());
    Texture2D combined = Filled(4, 4, Color::clear());
    // The heights 2 + 3 exceed the 4 rows by one. Blue fills rows 0 to 2, red rows 2 and 3 in
    // columns 1 and 2, and blue wins the shared row 2.
    Extensions::CombineTextures(combined, first, second);
    EXPECT_EQ(combined.GetPixel(1, 3), Color::red());
    EXPECT_EQ(combined.GetPixel(2, 3), Color::red());
    EXPECT_EQ(combined.GetPixel(0, 3), Color::clear());
    EXPECT_EQ(combined.GetPixel(1, 2), Color::blue());
    EXPECT_EQ(combined.GetPixel(3, 0), Color::blue());
}

} // namespace
