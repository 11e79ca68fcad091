#pragma once

#include <optional>

#include "media/rect.h"
#include "platform/pixels.h"

// Plain copies of pixels. Source and target never overlap.

namespace tolven {

/// Whether a rectangle of `size` with its top left corner at `corner` lies wholly in `area`.
bool fitsInside(Size area, Point corner, Size size);

/// The parts of a source and a target that lie on each other; both have the same size.
struct Overlap {
    Point sourceCorner;
    Point targetCorner;
    Size size;
};

/// Cuts a source that is placed at `at` to the target. None when nothing of it is left.
std::optional<Overlap> clipTo(Size target, Size source, Point at);

// In these two the target has the source's size.
void copyPixels(ConstPixelView source, PixelView target);
/// Leaves the target as it is where the source is black.
void copyKeyedPixels(ConstPixelView source, PixelView target);

/// Fills the target with the source, repeating or dropping rows and columns.
void stretchPixels(ConstPixelView source, PixelView target);

void clearPixels(PixelView target);

}  // namespace tolven
