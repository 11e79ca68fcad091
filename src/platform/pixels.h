#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tolven {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    friend bool operator==(Size, Size) = default;
};

/// One dot of the 16-bit screen. Black, 0, is the transparent colour of every sprite.
using Pixel = std::uint16_t;

/// How red, green and blue share a pixel's bits, from the highest down.
enum class PixelLayout { Rgb565, Rgb555 };

/// The colour of a text, as 0x00BBGGRR.
using Colour = std::uint32_t;

/// The pixel nearest below a colour of three 8-bit channels.
constexpr Pixel packPixel(PixelLayout layout, unsigned red, unsigned green, unsigned blue) {
    if (layout == PixelLayout::Rgb555) return (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3;
    return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
}

constexpr Pixel packPixel(PixelLayout layout, Colour colour) {
    return packPixel(layout, colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

/// A look at a rectangle of pixels that someone else owns, top row first.
template <class P>
struct BasicPixelView {
    P* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  ///< Pixels from the start of one row to the start of the next.

    P* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
    Size size() const { return {width, height}; }

    /// The caller keeps the part inside the view.
    BasicPixelView part(Point corner, Size partSize) const {
        return {row(corner.y) + corner.x, partSize.width, partSize.height, pitch};
    }

    operator BasicPixelView<const P>() const
        requires(!std::is_const_v<P>)
    {
        return {pixels, width, height, pitch};
    }
};

using PixelView = BasicPixelView<Pixel>;
using ConstPixelView = BasicPixelView<const Pixel>;

}  // namespace tolven
