#pragma once

#include <functional>
#include <vector>

#include "paint/canvas.h"
#include "writers/picture_writer.h"

namespace tolven {

/// The canvas in 255 dithered colours, as if it lay on black. No pixel is transparent in the game.
IndexedImage opaqueImage(const Canvas& canvas);

/// The same for a sprite: pixels that are less than half covered are transparent.
IndexedImage keyedImage(const Canvas& canvas);

/// An animation, of which `frameAt` gives each picture by its number.
std::vector<IndexedImage> framesOf(int count, const std::function<IndexedImage(int)>& frameAt);

}  // namespace tolven
