#pragma once

#include "platform/pixels.h"

// The picture effects. Whatever is placed at a point is cut to its target.

namespace tolven {

/// Copies at a quarter of the brightness: a room with the lights out. Both have the same size.
void dimPixels(ConstPixelView source, PixelView target, PixelLayout layout);

/// The flashlight: writes the scene into the target, brightened by the mask's blue channel, and
/// leaves the target alone where the mask is too dark. Scene and target have the same size and may
/// be the same pixels.
void applyLightMask(ConstPixelView mask, Point at, ConstPixelView scene, PixelView target,
                    PixelLayout layout);

/// Copies at `level` / 31 of the brightness, with a cast of blue: the room behind the open bag.
void copyDarkened(ConstPixelView source, Point at, PixelView target, int level, bool colourKeyed,
                  PixelLayout layout);

/// Copies only a lattice of short runs, `steps` by `steps` of them in each of 20 by 20 blocks: the
/// old view showing through the new one.
void copyMosaic(ConstPixelView source, Point at, PixelView target, int steps);

}  // namespace tolven
