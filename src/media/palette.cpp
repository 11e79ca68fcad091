/*
 * Converts 8-bit images to 16-bit pixels in two steps. The palette is first turned into finished
 * pixels at the wanted brightness, then each image byte becomes one lookup in it, so brightness
 * costs nothing per pixel.
 */
#include "media/palette.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "media/little_endian.h"

namespace tolven {
namespace {

constexpr std::size_t kEntryBytes = 4;

using PixelPalette = std::array<Pixel, kPaletteBytes / kEntryBytes>;

PixelPalette convertPalette(std::string_view palette, PixelLayout layout, int brightnessPercent) {
    PixelPalette pixels{};
    for (std::size_t entry = 0; entry < pixels.size(); ++entry) {
        const bool scaled = entry != 0 && brightnessPercent != kNormalBrightness;
        const auto channel = [&](std::size_t index) {
            const int value = byteAt(palette, entry * kEntryBytes + index);
            return scaled ? scalePaletteBrightness(value, brightnessPercent) : value;
        };
        // Takes the first three bytes of an entry in reverse order; the fourth is not read.
        pixels[entry] = packPixel(layout, channel(2), channel(1), channel(0));
    }
    return pixels;
}

void convertRow(std::string_view entries, const PixelPalette& palette, Pixel* to) {
    // Storing is the slow part, so the pixels are gathered and stored eight at a time.
    std::array<Pixel, 8> group{};
    // A row of 20 pixels makes two groups of eight, and the loop below does the last four.
    for (; entries.size() >= group.size(); entries.remove_prefix(group.size())) {
        for (std::size_t i = 0; i < group.size(); ++i) group[i] = palette[byteAt(entries, i)];
        to = std::copy(group.begin(), group.end(), to);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) to[i] = palette[byteAt(entries, i)];
}

}  // namespace

int scalePaletteBrightness(int channel, int brightnessPercent) {
    // At 150 percent, 100 gives 149, and 200 gives 299, cut to 255. At 100 percent 200 would
    // become 199, so the normal brightness must bypass this.
    return std::clamp((channel * brightnessPercent - 1) / 100, 0, 255);
}

void convertImage(const PaletteImage& image, PixelLayout layout, int brightnessPercent,
                  PixelView target) {
    const PixelPalette palette = convertPalette(image.palette, layout, brightnessPercent);
    std::string_view rows = image.pixels;
    // The image stores its bottom row first and has no padding between rows, so the target is
    // filled upwards.
    for (int y = target.height - 1; y >= 0; --y) {
        convertRow(rows.substr(0, target.width), palette, target.row(y));
        rows.remove_prefix(target.width);
    }
}

}  // namespace tolven
