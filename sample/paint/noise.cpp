/*
 * Hashes a seed and two whole coordinates into repeatable numbers. Drawn numbers use the same
 * hash, with the count of draws as x and -1 as y.
 */
#include "paint/noise.h"

#include <cmath>

#include "paint/easing.h"

namespace tolven {

double Noise::between(double low, double high) {
    return mix(low, high, at(drawn_++, -1));
}

Vec Noise::within(Box box) {
    return {between(box.x, box.right()), between(box.y, box.bottom())};
}

double Noise::at(int x, int y) const {
    std::uint32_t hash = seed_ * 0x9E3779B9U + x * 0x85EBCA6BU + y * 0xC2B2AE35U;
    hash = (hash ^ hash >> 16) * 0x7FEB352DU;
    hash = (hash ^ hash >> 15) * 0x846CA68BU;
    return (hash ^ hash >> 16) * 0x1p-32;
}

double Noise::clouds(Vec place, int octaves) const {
    // Flooring, where a cast would cut towards 0, keeps the shares below positive: -0.25 lies in
    // cell -1 at share 0.75.
    const int x = std::floor(place.x);
    const int y = std::floor(place.y);
    const double across = eased(place.x - x);
    const double hills = mix(mix(at(x, y), at(x + 1, y), across),
                             mix(at(x, y + 1), at(x + 1, y + 1), across), eased(place.y - y));
    if (octaves <= 1) return hills;
    return mix(hills, clouds(place * 2.1 + Vec{17, 31}, octaves - 1), 0.45);
}

}  // namespace tolven
