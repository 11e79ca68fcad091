#pragma once

#include "interface/style.h"

namespace tolven {

/// The place in a cursor's picture that points.
constexpr Point kCursorTip{11, 7};
/// A larger picture would leave the screen at its far edges, and then not be drawn at all.
constexpr Size kCursorSize{32, 32};

/// A cursor picture with a dark edge, so that it shows on any ground.
IndexedImage cursorImage(const Painter& paint);

}  // namespace tolven
