#pragma once

#include "interface/style.h"

namespace tolven::interface {

/// A larger picture would leave the screen at its far edges, and then not be drawn at all.
constexpr Size kCursorSize{32, 32};

/// A cursor picture with a dark edge, so that it shows on any ground.
IndexedImage cursorImage(const Painter& paint);

}  // namespace tolven::interface
