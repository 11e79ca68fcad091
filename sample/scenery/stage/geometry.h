#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tolven::scenery {

constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

constexpr float radians(float degrees) {
    return degrees * kFullTurn / 360;
}

/// 0 up to `from`, 1 beyond `to`, and a soft slope between.
constexpr float smoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.F, 1.F);
    return t * t * (3 - 2 * t);
}

/// A point or a direction, in metres: x to the right, y up, z away from the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    /// Takes any kind of number, so that a room's measures need no suffixes.
    constexpr Vec3(double right, double up, double away) : x(right), y(up), z(away) {}

    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator/(Vec3 a, float k) { return a * (1 / k); }
};

constexpr Vec3 kOnes{1, 1, 1};
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kAway{0, 0, 1};

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 mix(Vec3 a, Vec3 b, float share) {
    return a + (b - a) * share;
}
constexpr Vec3 least(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 greatest(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr float smallestOf(Vec3 v) {
    return std::min(std::min(v.x, v.y), v.z);
}
constexpr float largestOf(Vec3 v) {
    return std::max(std::max(v.x, v.y), v.z);
}
inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}
inline Vec3 unit(Vec3 v) {
    return v / length(v);
}
/// Some unit vector at right angles to a unit vector.
inline Vec3 squareTo(Vec3 v) {
    return unit(cross(v, std::abs(v.z) < 0.9F ? kAway : kRight));
}

/// Light, or the share of it that a surface gives back: red, green and blue, which add linearly.
using Spectrum = Vec3;

/// From a screen colour, 0xRRGGBB.
constexpr Spectrum spectrum(unsigned colour) {
    const Spectrum shown = Spectrum(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF) / 255;
    return shown * shown;
}

struct Ray {
    Vec3 from;
    Vec3 along;

    constexpr Vec3 at(float distance) const { return from + along * distance; }
};

/// The stretch of a ray that lies inside something.
struct Span {
    float enters = 0;
    float leaves = 0;
};

/// A box square to the axes. It starts out empty.
struct Extent {
    Vec3 low{kFar, kFar, kFar};
    Vec3 high{-kFar, -kFar, -kFar};

    constexpr void include(const Extent& other) {
        low = least(low, other.low);
        high = greatest(high, other.high);
    }
    constexpr Vec3 centre() const { return (low + high) / 2; }
    constexpr Vec3 size() const { return high - low; }
    constexpr bool contains(Vec3 point) const {
        return smallestOf(least(point - low, high - point)) >= 0;
    }
    /// `slowness` is one over the ray's direction. A miss leaves before it enters.
    constexpr Span crossing(Vec3 from, Vec3 slowness) const {
        const Vec3 atLow = (low - from) * slowness;
        const Vec3 atHigh = (high - from) * slowness;
        return {largestOf(least(atLow, atHigh)), smallestOf(greatest(atLow, atHigh))};
    }
};

constexpr Extent kUnitCube{-kOnes, kOnes};

/// Where a thing's own axes and origin lie in the space around it.
struct Frame {
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 away = kAway;
    Vec3 origin{};

    constexpr Vec3 direction(Vec3 v) const { return right * v.x + up * v.y + away * v.z; }
    constexpr Vec3 point(Vec3 p) const { return direction(p) + origin; }
    constexpr Ray ray(const Ray& r) const { return {point(r.from), direction(r.along)}; }
    /// The frame that `inner`, given within this one, has in the space around this one.
    constexpr Frame operator*(const Frame& inner) const {
        return {direction(inner.right), direction(inner.up), direction(inner.away),
                point(inner.origin)};
    }

    constexpr Frame inverse() const {
        const float volume = dot(right, cross(up, away));
        const Vec3 a = cross(up, away) / volume;
        const Vec3 b = cross(away, right) / volume;
        const Vec3 c = cross(right, up) / volume;
        Frame back{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
        back.origin = -back.direction(origin);
        return back;
    }

    /// Where the corners of the unit cube land.
    constexpr std::array<Vec3, 8> corners() const {
        std::array<Vec3, 8> all;
        for (int i = 0; i < 8; ++i) {
            all[i] = point(Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
        }
        return all;
    }

    constexpr Extent extent() const {
        Extent around;
        for (Vec3 corner : corners()) around.include({corner, corner});
        return around;
    }

    /// Stretches the unit cube over the box between two opposite corners.
    static constexpr Frame spanning(Vec3 corner, Vec3 opposite) {
        const Vec3 half = (greatest(corner, opposite) - least(corner, opposite)) / 2;
        return {kRight * half.x, kUp * half.y, kAway * half.z, (corner + opposite) / 2};
    }
};

}  // namespace tolven::scenery
