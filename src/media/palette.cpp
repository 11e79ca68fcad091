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
        pixels[entry] = packPixel(layout, channel(2), channel(1), channel(0));
    }
    return pixels;
}

}  // namespace

int scalePaletteBrightness(int channel, int brightnessPercent) {
    return std::clamp((channel * brightnessPercent - 1) / 100, 0, 255);
}

void convertImage(const PaletteImage& image, PixelLayout layout, int brightnessPercent,
                  PixelView target) {
    const PixelPalette palette = convertPalette(image.palette, layout, brightnessPercent);
    std::string_view rows = image.pixels;
    for (int y = target.height - 1; y >= 0; --y) {
        Pixel* to = target.row(y);
        for (int x = 0; x < target.width; ++x) to[x] = palette[byteAt(rows, x)];
        rows.remove_prefix(target.width);
    }
}

}  // namespace tolven
