/*
 * Puts two desktop parts into the test platform: text is drawn with the Korean font, and files are
 * opened through the desktop file system under the given game folder and disc list.
 */
#include "bench_platform.h"

namespace tolven {

BenchPlatform::BenchPlatform(const std::filesystem::path& gameFolder) : files_(gameFolder) {}

DrawResult BenchPlatform::RealLetters::open() {
    return font_.open() ? DrawResult::Ok : DrawResult::Unsupported;
}

void BenchPlatform::RealLetters::drawText(PixelView target, Point corner, int height, Colour colour,
                                          std::string_view text) {
    font_.draw(target, corner, height, colour, text);
}

// The test base starts with no files of its own.
BenchPlatform::RealFiles::RealFiles(const std::filesystem::path& gameFolder)
    : TestFiles({}), disk_({.gameFolder = gameFolder, .discList = "disc1:disc2"}) {}

std::unique_ptr<InputFile> BenchPlatform::RealFiles::open(const Drive& drive,
                                                          std::string_view path) {
    return disk_.open(drive, path);
}

}  // namespace tolven
