#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixels.h"

namespace tolven {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

/// An 8-bit picture, top row first. Palette entry 0 is black, the transparent colour.
struct IndexedImage {
    Size size;
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> pixels;

    static IndexedImage filled(Size size, Rgb colour);
};

/// Collects named pictures into one picture file. Names are UTF-8.
class PictureWriter {
public:
    PictureWriter& addImage(std::string_view name, const IndexedImage& image);
    /// All frames have the size of the first.
    PictureWriter& addAnimation(std::string_view name, std::span<const IndexedImage> frames);
    /// The image is 640 by 385.
    PictureWriter& addBackground(std::string_view name, const IndexedImage& image);

    /// The records followed by their directory.
    std::string bytes() const;

private:
    void beginRecord(std::string_view name);
    void appendPaletteAndPixels(const IndexedImage& image);

    std::string records_;
    std::string directory_;
};

}  // namespace tolven
