#pragma once

#include <cstdint>

#include "paint/shape.h"

namespace tolven {

/// Chance that comes out the same on every machine, so that the house always looks the same.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed_(seed) {}

    /// The next of a run of numbers.
    double between(double low, double high);
    Vec within(Box box);
    template <class T, std::size_t kCount>
    const T& among(const T (&choices)[kCount]) {
        return choices[static_cast<int>(between(0, kCount))];
    }

    /// From 0 to 1, unrelated from one whole place to the next.
    double at(int x, int y) const;
    /// From 0 to 1, rolling with hills about one unit apart; each octave adds finer ones.
    double clouds(Vec place, int octaves = 1) const;

private:
    std::uint32_t seed_;
    int drawn_ = 0;
};

}  // namespace tolven
