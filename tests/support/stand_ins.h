#pragma once

#include <string_view>
#include <vector>

#include "platform/pixels.h"
#include "writers/game_folder.h"
#include "writers/picture_writer.h"

// Plain stand-ins for what every game folder needs beside its house.

namespace tolven {

/// Every picture of the interface as a patch of its own colour, and every sound and movie that the
/// program names. Each frame of the cursor, the portrait and the bag has its own colour too.
GameFolder standInFolder();

/// The colour of the stand-in picture of that name, never black.
Rgb standInColour(std::string_view name, int frame = 0);
IndexedImage standInImage(std::string_view name, Size size, int frame = 0);
std::vector<IndexedImage> standInFrames(std::string_view name, Size size, int count);

/// A silence of that length.
void addStandInSound(GameFolder& folder, std::string_view name, int milliseconds = 100);

constexpr Pixel pixelOf(Rgb colour) {
    return packPixel(PixelLayout::Rgb565, colour.red, colour.green, colour.blue);
}

}  // namespace tolven
