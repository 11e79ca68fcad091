#pragma once

#include "media/picture_file.h"
#include "platform/pixels.h"

namespace tolven {

constexpr int kNormalBrightness = 100;

/// One 8-bit channel of a palette at a brightness other than the normal one.
int scalePaletteBrightness(int channel, int brightnessPercent);

/// Turns an 8-bit image into 16-bit pixels, top row first. The target has the image's size.
/// Palette entry 0 is never brightened, so what is transparent stays so.
void convertImage(const PaletteImage& image, PixelLayout layout, int brightnessPercent,
                  PixelView target);

}  // namespace tolven
