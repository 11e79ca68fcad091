/*
 * Fills indexed pictures from a default-seeded generator, so the same size gives the same picture
 * in each call. The sprite starts as the opaque picture and then has runs of its pixels set to
 * entry 0, the transparent one.
 */
#include "mottled_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>

namespace tolven {
namespace {

/// Anything darker would be black, and so transparent, in 16 bits.
constexpr int kDarkestChannel = 8;
constexpr int kLongestGap = 8;

int between(int least, int most, std::minstd_rand& random) {
    return least + static_cast<int>(random() % (most - least + 1));
}

}  // namespace

IndexedImage mottledImage(Size size) {
    std::minstd_rand random;
    const auto byteFrom = [&](int least) {
        return static_cast<std::uint8_t>(between(least, UINT8_MAX, random));
    };
    IndexedImage image = IndexedImage::filled(size, {});
    std::generate(image.palette.begin() + 1, image.palette.end(), [&] {
        return Rgb{byteFrom(kDarkestChannel), byteFrom(kDarkestChannel), byteFrom(kDarkestChannel)};
    });
    std::ranges::generate(image.pixels, [&] { return byteFrom(1); });
    return image;
}

IndexedImage mottledSprite(Size size) {
    std::minstd_rand random;
    IndexedImage image = mottledImage(size);
    for (std::size_t at = 0; at < image.pixels.size();) {
        const std::size_t gap = between(1, kLongestGap, random);
        std::fill_n(&image.pixels[at], std::min(gap, image.pixels.size() - at), 0);
        // The opaque stretch is 2 to 16 pixels, 9 on average against 4.5 for a gap, hence a third
        // transparent.
        at += gap + between(2, 2 * kLongestGap, random);
    }
    return image;
}

}  // namespace tolven
