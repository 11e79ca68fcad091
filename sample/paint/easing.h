#pragma once

#include <cmath>
#include <numbers>

// The curves along which things blend and move.

namespace tolven {

constexpr double mix(double from, double to, double share) {
    return from + (to - from) * share;
}

/// From 0 to 1 as `share` does, but starting and stopping gently.
constexpr double eased(double share) {
    return share * share * (3 - 2 * share);
}

/// Swings to 1, to -1 and back to 0 while `phase` goes from 0 to 1.
inline double wave(double phase) {
    return std::sin(2 * std::numbers::pi * phase);
}

/// Rises to 1 and falls back to 0 while `phase` goes from 0 to 1.
inline double pulse(double phase) {
    return wave(phase / 2);
}

inline double fraction(double value) {
    return value - std::floor(value);
}

}  // namespace tolven
