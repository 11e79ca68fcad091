/*
 * Builds a picture file in memory from two strings that grow side by side: the pictures' data and
 * a text directory saying where each begins. Each add method calls beginRecord() before it writes
 * data, because the directory takes the current length of records_ as the offset. bytes() joins
 * the two and changes neither, so more pictures can follow.
 */
#include "writers/picture_writer.h"

#include "platform/code_page.h"
#include "writers/little_endian.h"

namespace tolven {

IndexedImage IndexedImage::filled(Size size, Rgb colour) {
    // The pixels are all 1, which leaves entry 0 to mean transparent.
    IndexedImage image{.size = size,
                       .pixels = std::vector<std::uint8_t>(size.width * size.height, 1)};
    image.palette[1] = colour;
    return image;
}

PictureWriter& PictureWriter::addImage(std::string_view name, const IndexedImage& image) {
    beginRecord(name);
    records_ += bytes32(image.size.width) + bytes32(image.size.height);
    appendPaletteAndPixels(image);
    return *this;
}

PictureWriter& PictureWriter::addAnimation(std::string_view name,
                                           std::span<const IndexedImage> frames) {
    beginRecord(name);
    const Size size = frames.front().size;
    records_ += bytes32(size.width) + bytes32(size.height) + bytes32(std::ssize(frames));
    for (const IndexedImage& frame : frames) appendPaletteAndPixels(frame);
    return *this;
}

PictureWriter& PictureWriter::addBackground(std::string_view name, const IndexedImage& image) {
    beginRecord(name);
    appendPaletteAndPixels(image);
    return *this;
}

std::string PictureWriter::bytes() const {
    // The closing number counts the directory and its own four bytes: a 10-byte directory gives
    // 14, the way back from the file's end to the directory's start.
    return records_ + directory_ + bytes32(std::ssize(directory_) + 4);
}

void PictureWriter::beginRecord(std::string_view name) {
    directory_ += std::to_string(records_.size()) + ' ' + toCp949(name) + ' ';
}

void PictureWriter::appendPaletteAndPixels(const IndexedImage& image) {
    for (const Rgb colour : image.palette) {
        // Red 1, green 2, blue 3 make 0x010203, written as the bytes 3, 2, 1, 0.
        records_ += bytes32(colour.red << 16 | colour.green << 8 | colour.blue);
    }
    // The image has its top row first and the file its bottom row, so the rows go out backwards.
    for (int y = image.size.height - 1; y >= 0; --y) {
        const auto row = image.pixels.begin() + y * image.size.width;
        records_.append(row, row + image.size.width);
    }
}

}  // namespace tolven
