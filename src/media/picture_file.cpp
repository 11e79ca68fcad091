/*
 * Reads the directory at the end of a picture file, reads single records by offset, and builds the
 * bytes of a thumbnail. An offset found in the directory goes to the reader for that record's
 * form. The three record readers differ in the header they take, then share one routine that
 * checks the numbers and reads the frames. A failed read or check comes back as an empty optional.
 */
#include "media/picture_file.h"

#include <algorithm>
#include <utility>

#include "media/decimal.h"
#include "media/little_endian.h"
#include "media/rect.h"

namespace tolven {
namespace {

constexpr int kNumberBytes = 4;
constexpr std::size_t kLongestToken = 255;
constexpr int kThumbnailScale = 5;

std::uint64_t frameBytes(Size size) {
    // The 64-bit one comes first so that the whole product is worked out in 64 bits. A 640 by 385
    // frame takes 1024 + 246400 = 247424 bytes.
    return kPaletteBytes + std::uint64_t{1} * size.width * size.height;
}

/// Empty when the text has run out.
std::string_view takeToken(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view token = text.substr(0, text.find(' '));
    // The whole token goes before the cut, so the tail of an overlong one is dropped and not taken
    // for the next token.
    text.remove_prefix(token.size());
    return token.substr(0, kLongestToken);
}

std::optional<std::string> readAt(InputFile& file, std::int64_t offset, std::uint64_t length) {
    return offset < 0 ? std::nullopt : file.readRange(offset, length);
}

Size sizeIn(std::string_view header) {
    return {int32At(header, 0), int32At(header, kNumberBytes)};
}

/// Reads the frames that `picture` says there are.
std::optional<Picture> readFrames(InputFile& file, std::int64_t offset, Picture picture) {
    // Has to come before the division below, which a frame count of zero would break.
    if (picture.size.width <= 0 || picture.size.height <= 0 || picture.frameCount <= 0) {
        return std::nullopt;
    }
    // A division, because the product of three damaged numbers can wrap round to a small one.
    if (frameBytes(picture.size) > file.size() / picture.frameCount) return std::nullopt;

    auto data = readAt(file, offset, frameBytes(picture.size) * picture.frameCount);
    if (!data) return std::nullopt;
    picture.data = std::move(*data);
    return picture;
}

}  // namespace

// The views point into `data`, so the picture must outlive the image.
PaletteImage Picture::frame(int index) const {
    const auto bytes = std::string_view(data).substr(index * frameBytes(size), frameBytes(size));
    return {size, bytes.substr(0, kPaletteBytes), bytes.substr(kPaletteBytes)};
}

DataDirectory parseDirectory(std::string_view text) {
    DataDirectory directory;
    while (true) {
        const std::string_view offset = takeToken(text);
        const std::string_view name = takeToken(text);
        if (name.empty()) return directory;
        directory[std::string(name)] = leadingNumber(offset);
    }
}

std::optional<DataDirectory> readDirectoryTrailer(InputFile& file) {
    const auto end = static_cast<std::int64_t>(file.size());
    const auto lengthField = readAt(file, end - kNumberBytes, kNumberBytes);
    if (!lengthField) return std::nullopt;

    // The length counts its own four bytes: 24 at the end of a 1000-byte file means 20 bytes of
    // text from 976 on. A length beyond the file's gives a negative offset, which readAt refuses.
    const int length = int32At(*lengthField, 0);
    if (length < kNumberBytes) return std::nullopt;
    const auto text = readAt(file, end - length, length - kNumberBytes);
    if (!text) return std::nullopt;
    return parseDirectory(*text);
}

std::optional<Picture> readImageRecord(InputFile& file, std::int64_t offset) {
    const auto header = readAt(file, offset, 2 * kNumberBytes);
    if (!header) return std::nullopt;
    return readFrames(file, offset + std::ssize(*header), {.size = sizeIn(*header)});
}

std::optional<Picture> readAnimationRecord(InputFile& file, std::int64_t offset) {
    const auto header = readAt(file, offset, 3 * kNumberBytes);
    if (!header) return std::nullopt;
    const int frameCount = int32At(*header, 2 * kNumberBytes);
    return readFrames(file, offset + std::ssize(*header),
                      {.size = sizeIn(*header), .frameCount = frameCount, .animated = true});
}

std::optional<Picture> readBackgroundRecord(InputFile& file, std::int64_t offset) {
    return readFrames(file, offset, {.size = kRoomViewSize});
}

std::string makeSaveThumbnail(const Picture& background) {
    const PaletteImage image = background.frame(0);
    std::string bytes = int32Bytes(kThumbnailSize.width) + int32Bytes(kThumbnailSize.height);
    bytes += image.palette;
    for (int row = 0; row < kThumbnailSize.height; ++row) {
        for (int column = 0; column < kThumbnailSize.width; ++column) {
            // Each step is five rows or five columns of the background: row 1, column 2 reads
            // pixel 5 * (640 + 2) = 3210, which is row 5, column 10.
            bytes += image.pixels[kThumbnailScale * (row * image.size.width + column)];
        }
    }
    return bytes;
}

}  // namespace tolven
