#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/pixels.h"

// A picture file is a run of 8-bit records that ends with a directory of their names and offsets.
// Every reader checks what the file claims against its length before it takes any memory.

namespace tolven {

/// 256 colours, each as blue, green, red and a reserved byte.
constexpr std::size_t kPaletteBytes = 1024;
constexpr Size kThumbnailSize{128, 77};

/// A look at one 8-bit image that someone else owns.
struct PaletteImage {
    Size size;
    std::string_view palette;
    std::string_view pixels;  ///< Bottom row first, with no padding.
};

/// One record of a picture file: a still picture, or the frames of an animation.
struct Picture {
    Size size;
    int frameCount = 1;
    bool animated = false;
    std::string data{};  ///< Each frame's palette followed by its pixels.

    PaletteImage frame(int index) const;
};

/// Where each named record of a file begins.
using DataDirectory = std::map<std::string, int, std::less<>>;

/// Offsets and names by turns, parted by blanks. Of two entries with one name the later holds.
DataDirectory parseDirectory(std::string_view text);

// Each reader answers none when the file is damaged or cannot be read.

std::optional<DataDirectory> readDirectoryTrailer(InputFile& file);

/// Width and height, then one image.
std::optional<Picture> readImageRecord(InputFile& file, std::int64_t offset);
/// Width, height and frame count, then that many images.
std::optional<Picture> readAnimationRecord(InputFile& file, std::int64_t offset);
/// One image of the room view's size, with no header.
std::optional<Picture> readBackgroundRecord(InputFile& file, std::int64_t offset);

/// The bytes of a save slot's picture file: an image record of every fifth pixel of a background.
std::string makeSaveThumbnail(const Picture& background);

}  // namespace tolven
