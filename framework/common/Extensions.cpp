/*
 * Joins two textures by copying them pixel by pixel into a target, skipping pixels that fall
 * outside it.
 */
#include "framework/common/Extensions.h"

namespace {
void Blit(platform::Texture2D& target, const platform::Texture2D& source, int column, int row) {
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            int tx = column + x, ty = row + y;
            if (tx >= 0 && ty >= 0 && tx < target.width() && ty < target.height())
                target.SetPixel(tx, ty, source.GetPixel(x, y));
        }
}
} // namespace

void Extensions::CombineTextures(platform::Texture2D& combined, const platform::Texture2D& first,
                                 const platform::Texture2D& second) {
    // The narrower texture moves right by half the difference, rounded down: widths 4 and 9 give
    // column 2.
    int firstColumn = first.width() < second.width() ? static_cast<int>((second.width() - first.width()) * 0.5) : 0;
    int secondColumn = second.width() < first.width() ? static_cast<int>((first.width() - second.width()) * 0.5) : 0;
    // Drawn first so that the second texture overwrites the shared row: with a second height of
    // 10, this one starts at row 9 and the second fills rows 0 to 9.
    Blit(combined, first, firstColumn, second.height() - 1);
    Blit(combined, second, secondColumn, 0);
}
