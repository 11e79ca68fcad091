#pragma once

#include <algorithm>

#include "media/rect.h"
#include "paint/shape.h"

// The game's screen in the painters' terms.

namespace tolven {

constexpr Bounds kWholeScreen{0, 0, kScreenSize.width, kScreenSize.height};
constexpr Bounds kWholeView{0, 0, kRoomViewSize.width, kRoomViewSize.height};
/// The place in a cursor's picture that points.
constexpr Point kCursorTip{11, 7};

constexpr Vec vecOf(Point point) {
    return {1.0 * point.x, 1.0 * point.y};
}

constexpr Box boxOf(Bounds bounds) {
    const Size size = bounds.size();
    return {1.0 * bounds.left, 1.0 * bounds.top, 1.0 * size.width, 1.0 * size.height};
}

constexpr Bounds boundsAt(Point corner, Size size) {
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

constexpr Bounds grown(Bounds bounds, int across, int down) {
    return {bounds.left - across, bounds.top - down, bounds.right + across, bounds.bottom + down};
}

constexpr Bounds within(Bounds bounds, Bounds limit) {
    return {std::max(bounds.left, limit.left), std::max(bounds.top, limit.top),
            std::min(bounds.right, limit.right), std::min(bounds.bottom, limit.bottom)};
}

/// Holds both. `soFar` may be empty, to start a gathering.
inline Bounds around(Bounds soFar, Bounds more) {
    if (soFar == Bounds{}) return more;
    return {std::min(soFar.left, more.left), std::min(soFar.top, more.top),
            std::max(soFar.right, more.right), std::max(soFar.bottom, more.bottom)};
}

/// Where the cursor points while its picture's corner is in `area`. Some screens test the corner.
constexpr Box underCursorTip(Bounds area) {
    return boxOf(area).moved(vecOf(kCursorTip));
}

}  // namespace tolven
