/*
 * Scales 5-6-5 frames to screen pixels of four bytes with a table of taps for each axis, worked
 * out once in the constructor. A tap names the one or two game pixels under a screen pixel and the
 * first one's weight. reach searches the tables to find which screen pixels a changed area of the
 * frame affects, and draw repaints such a part. It works in two passes: drawAcross looks up the
 * colours of a game row and widens it, then the widened rows are mixed downwards.
 */
#include "platform/desktop/enlarger.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tolven {
namespace {

constexpr std::uint32_t kWhole = 256;
// One entry for every value of 16 bits, so a lookup by pixel needs no range check.
constexpr std::size_t kPixels565 = 1 << 16;

/// Mixes two screen pixels byte by byte, `weight` 256ths of the first: two bytes at a time, each
/// with room to spare in its half of the word.
constexpr std::uint32_t mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    // A byte's sum is at most 255 * 256 + 128 = 65408, which fits 16 bits and cannot carry into
    // its neighbour. The odd bytes are shifted down before the product, which leaves their result
    // in the right place without a shift back. A weight of 256 returns the first pixel exactly.
    constexpr std::uint32_t kEvenBytes = 0x00FF00FF;
    constexpr std::uint32_t kHalf = 0x00800080;
    const std::uint32_t rest = kWhole - weight;
    const std::uint32_t even =
        ((first & kEvenBytes) * weight + (second & kEvenBytes) * rest + kHalf) >> 8 & kEvenBytes;
    const std::uint32_t odd =
        ((first >> 8 & kEvenBytes) * weight + (second >> 8 & kEvenBytes) * rest + kHalf) &
        ~kEvenBytes;
    return even | odd;
}

void mixRows(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t weight,
             int length, std::uint32_t* target) {
    for (int x = 0; x < length; ++x) target[x] = mix(first[x], second[x], weight);
}

}  // namespace

// One side fills the screen and the other follows: 640 by 480 on 1920 by 1080 gives 1440 by 1080
// at x 240, y 0.
SDL_Rect largestFit(Size picture, Size screen) {
    const int width = std::min(screen.width, screen.height * picture.width / picture.height);
    const int height = std::min(screen.height, screen.width * picture.height / picture.width);
    return {(screen.width - width) / 2, (screen.height - height) / 2, width, height};
}

std::vector<std::uint32_t> coloursIn(const SDL_PixelFormat& format) {
    std::vector<std::uint32_t> colours(kPixels565);
    for (std::size_t pixel = 0; pixel < colours.size(); ++pixel) {
        const unsigned red = pixel >> 11;
        const unsigned green = pixel >> 5 & 0x3F;
        const unsigned blue = pixel & 0x1F;
        // Five bits of 16 become 128 | 4 = 132, and 31 becomes 255.
        colours[pixel] = SDL_MapRGB(&format, red << 3 | red >> 2, green << 2 | green >> 4,
                                    blue << 3 | blue >> 2);
    }
    return colours;
}

Enlarger::Enlarger(Size picture, Size place, std::vector<std::uint32_t> colours)
    : colours_(std::move(colours)),
      across_(tapsAlong(picture.width, place.width)),
      down_(tapsAlong(picture.height, place.height)) {}

// At full weight the second pixel adds nothing, so a change to it need not redraw this screen
// pixel.
int Enlarger::Tap::last() const {
    return weight == kWhole ? first : second;
}

/// Screen pixel d spans [d, d + 1) and game pixel s spans [s, s + 1) * place / picture. Counted in
/// 1 / picture of a screen pixel, the game pixel under d's left edge covers this much of it.
Enlarger::Axis Enlarger::tapsAlong(int pictureLength, int placeLength) {
    Axis taps(placeLength);
    for (int d = 0; d < placeLength; ++d) {
        Tap& tap = taps[d];
        if (placeLength < pictureLength) {
            // When shrinking, the game pixel under the middle of the screen pixel is taken: from
            // 640 to 320, screen pixel 0 shows game pixel 1.
            tap.first = tap.second = (2 * d + 1) * pictureLength / (2 * placeLength);
            tap.weight = kWhole;
            continue;
        }
        tap.first = d * pictureLength / placeLength;
        tap.second = std::min(tap.first + 1, pictureLength - 1);
        // From 640 to 1440, screen pixel 2 starts at 1280 and game pixel 0 ends at 1440, so 160 of
        // 640 is covered. That gives a weight of 64, a quarter, and game pixel 1 supplies the
        // rest.
        const int covered =
            std::min((d + 1) * pictureLength, (tap.first + 1) * placeLength) - d * pictureLength;
        const int share = (covered * static_cast<int>(kWhole) + pictureLength / 2) / pictureLength;
        // A sliver that rounds to 0 still keeps a weight of 1.
        tap.weight = std::clamp<std::uint32_t>(share, 1, kWhole);
    }
    return taps;
}

// Two binary searches give a half-open range. At 2.25 times, game pixel 1 alone reaches screen
// pixels 2 to 4, returned as 2 and 5.
std::pair<int, int> Enlarger::reachAlong(const Axis& taps, int begin, int end) {
    // Both edges of the taps only grow along the axis.
    const auto from =
        std::ranges::partition_point(taps, [&](const Tap& tap) { return tap.last() < begin; });
    const auto to =
        std::ranges::partition_point(taps, [&](const Tap& tap) { return tap.first < end; });
    return {static_cast<int>(from - taps.begin()), static_cast<int>(to - taps.begin())};
}

SDL_Rect Enlarger::reach(const SDL_Rect& area) const {
    const auto [left, right] = reachAlong(across_, area.x, area.x + area.w);
    const auto [top, bottom] = reachAlong(down_, area.y, area.y + area.h);
    // An area wholly outside the frame finds the same index twice and comes out empty.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The part must lie inside the place, because the taps are indexed unchecked. An empty part has to
// return first, as its last row would be looked up before its beginning.
void Enlarger::draw(ConstPixelView picture, const SDL_Rect& part, std::uint32_t* target,
                    int pitch) {
    if (part.w <= 0 || part.h <= 0) return;
    const int firstRow = down_[part.y].first;
    const int lastRow = down_[part.y + part.h - 1].second;
    wideRows_.resize(static_cast<std::size_t>(lastRow - firstRow + 1) * part.w);
    for (int y = firstRow; y <= lastRow; ++y) {
        drawAcross(picture.row(y), part,
                   &wideRows_[static_cast<std::size_t>(y - firstRow) * part.w]);
    }

    for (int d = part.y; d < part.y + part.h; ++d) {
        const Tap& tap = down_[d];
        const std::uint32_t* first =
            &wideRows_[static_cast<std::size_t>(tap.first - firstRow) * part.w];
        const std::uint32_t* second =
            &wideRows_[static_cast<std::size_t>(tap.second - firstRow) * part.w];
        std::uint32_t* row = target + static_cast<std::ptrdiff_t>(d) * pitch + part.x;
        // Mixing at full weight would give the same colours; the copy merely skips the arithmetic.
        if (tap.weight == kWhole) std::copy_n(first, part.w, row);
        else mixRows(first, second, tap.weight, part.w, row);
    }
}

void Enlarger::drawAcross(const Pixel* row, const SDL_Rect& part, std::uint32_t* target) {
    const int firstColumn = across_[part.x].first;
    const int lastColumn = across_[part.x + part.w - 1].second;
    // Holds just the columns under the part, so the taps' indexes are shifted by firstColumn
    // below.
    gameRow_.resize(lastColumn - firstColumn + 1);
    for (int x = firstColumn; x <= lastColumn; ++x) gameRow_[x - firstColumn] = colours_[row[x]];

    for (int d = 0; d < part.w; ++d) {
        const Tap& tap = across_[part.x + d];
        target[d] =
            mix(gameRow_[tap.first - firstColumn], gameRow_[tap.second - firstColumn], tap.weight);
    }
}

}  // namespace tolven
