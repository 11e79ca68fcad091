#pragma once

#include "platform/pixels.h"

namespace tolven {

constexpr Size kScreenSize{640, 480};
constexpr Point kScreenCentre{320, 240};
/// The top of the screen, where the room is shown; the interface bar overlaps its last ten lines.
constexpr Size kRoomViewSize{640, 385};

/// Four edges as hot spots, buttons and blits take them.
struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The edges are outside, so two neighbours never both take a click.
    constexpr bool contains(Point point) const {
        return left < point.x && point.x < right && top < point.y && point.y < bottom;
    }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Size size() const { return {right - left, bottom - top}; }

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

/// A click area of a puzzle, or the axe dodge's window on its scene. Its edges belong to it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr bool contains(Point point) const {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    constexpr bool equals(const Rect& other) const { return toRECT() == other.toRECT(); }
    constexpr bool differs(const Rect& other) const { return !equals(other); }
    constexpr bool leftAtOrBefore(const Rect& other) const { return left <= other.left; }
    constexpr bool leftAtOrAfter(const Rect& other) const { return left >= other.left; }
    constexpr Bounds toRECT() const { return {left, top, right, bottom}; }

    constexpr void clear() { *this = {}; }
    constexpr void shiftX(int dx) {
        left += dx;
        right += dx;
    }
};

}  // namespace tolven
