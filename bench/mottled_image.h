#pragma once

#include "writers/picture_writer.h"

// Pictures of random colours, the same in every run: nothing in them can be predicted or skipped.

namespace tolven {

/// No pixel is transparent.
IndexedImage mottledImage(Size size);
/// A third of the pixels are transparent, in runs of one to eight.
IndexedImage mottledSprite(Size size);

}  // namespace tolven
