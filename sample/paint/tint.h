#pragma once

#include <cstdint>

#include "paint/easing.h"

namespace tolven {

/// A colour and its opacity, each from 0 to 1.
struct Tint {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Tint faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    /// The same colour under less (below 1) or more light.
    constexpr Tint lit(double light) const {
        return {red * light, green * light, blue * light, alpha};
    }
};

/// From 0xRRGGBB.
constexpr Tint rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

constexpr Tint mix(Tint from, Tint to, double share) {
    return {mix(from.red, to.red, share), mix(from.green, to.green, share),
            mix(from.blue, to.blue, share), mix(from.alpha, to.alpha, share)};
}

constexpr Tint kBlack = rgb(0x000000);
constexpr Tint kWhite = rgb(0xFFFFFF);
constexpr Tint kClear = rgb(0x000000, 0);

}  // namespace tolven
