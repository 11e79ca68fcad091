/*
 * Geometry and pixel loops for drawing one picture on another. `fitsInside` and `clipTo` settle
 * which rectangle may be touched; the copying functions check no bounds themselves, so their views
 * must already be cut to size.
 */
#include "media/blit.h"

#include <algorithm>
#include <cstdint>

namespace tolven {

// Subtracts the corner, already known not to be negative, instead of adding it to the size, so a
// huge size cannot overflow the sum.
bool fitsInside(Size area, Point corner, Size size) {
    return corner.x >= 0 && corner.y >= 0 && size.width > 0 && size.height > 0 &&
           size.width <= area.width - corner.x && size.height <= area.height - corner.y;
}

std::optional<Overlap> clipTo(Size target, Size source, Point at) {
    // Places come from data files and can be anything, so they are tested before any sum is made.
    if (at.x >= target.width || at.y >= target.height) return std::nullopt;
    if (at.x <= -source.width || at.y <= -source.height) return std::nullopt;

    const Point corner{std::max(at.x, 0), std::max(at.y, 0)};
    const Size size{std::min(at.x + source.width, target.width) - corner.x,
                    std::min(at.y + source.height, target.height) - corner.y};
    // Catches a source or target without area, which can pass the tests above.
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    // A 100 by 50 source at (-30, 450) on a 640 by 480 target gives target corner (0, 450), size
    // 70 by 30 and source corner (30, 0).
    return Overlap{.sourceCorner = corner - at, .targetCorner = corner, .size = size};
}

void copyPixels(ConstPixelView source, PixelView target) {
    for (int y = 0; y < source.height; ++y) std::copy_n(source.row(y), source.width, target.row(y));
}

void copyKeyedPixels(ConstPixelView source, PixelView target) {
    for (int y = 0; y < source.height; ++y) {
        const Pixel* from = source.row(y);
        Pixel* to = target.row(y);
        // Every pixel is written, black or not: without a branch the loop vectorises.
        for (int x = 0; x < source.width; ++x) to[x] = from[x] ? from[x] : to[x];
    }
}

void stretchPixels(ConstPixelView source, PixelView target) {
    if (source.size() == target.size()) return copyPixels(source, target);
    for (int y = 0; y < target.height; ++y) {
        // The product is made in 64 bits and rounded down, so the row stays below `source.height`.
        // Three rows stretched to six are read as 0, 0, 1, 1, 2, 2.
        const Pixel* from = source.row(std::int64_t{y} * source.height / target.height);
        Pixel* to = target.row(y);
        for (int x = 0; x < target.width; ++x) {
            to[x] = from[std::int64_t{x} * source.width / target.width];
        }
    }
}

void clearPixels(PixelView target) {
    for (int y = 0; y < target.height; ++y) std::fill_n(target.row(y), target.width, Pixel{0});
}

}  // namespace tolven
