/*
 * Builds files in memory with the test writers, reads them back and checks what comes out, then
 * damages them and expects the readers to refuse. Directories, picture records and wave headers
 * come back as optional values, so a refusal is an empty result. Pictures are compared only after
 * conversion to 16-bit pixels, which tests their palettes and row order at the same time.
 */
#include <climits>

#include "media/decimal.h"
#include "media/media_fixture.h"
#include "media/palette.h"
#include "media/wave_file.h"
#include "writers/little_endian.h"
#include "writers/wave_writer.h"

namespace tolven {
namespace {

using testing::ElementsAre;

std::string patched(std::string bytes, std::size_t offset, const std::string& patch) {
    // Overwrites as many bytes as the patch has, so everything behind it keeps its offset as long
    // as the patch ends inside the string.
    return bytes.replace(offset, patch.size(), patch);
}

std::vector<Pixel> converted(const Picture& picture, int frame,
                             PixelLayout layout = PixelLayout::Rgb565, int brightness = 100) {
    PixelBuffer buffer(picture.size);
    convertImage(picture.frame(frame), layout, brightness, buffer.view());
    return pixelsOf(buffer.view());
}

/// Of a width that is no multiple of four.
const IndexedImage kFlag{.size = {3, 2},
                         .palette = {{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {7, 7, 8}}},
                         .pixels = {1, 2, 3, 0, 4, 1}};

TEST(Decimal, ReadsTheNumberAtTheStartAndNeverOverflows) {
    // Leading blanks and a single sign are accepted, but a digit must follow the sign directly.
    // Numbers out of range stop at the nearest limit.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"x1", 0},
        {"12ab3", 12},
        {" \t\r\n-07;", -7},
        {"+5", 5},
        {"- 5", 0},
        {"+-5", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber(text), number) << text;
}

TEST(PictureDirectory, PairsOffsetsWithNamesBetweenBlanksAlone) {
    // The 7 has no name after it and is dropped.
    EXPECT_EQ(parseDirectory(" 100 a   2000 b 7"), (DataDirectory{{"a", 100}, {"b", 2000}}));
    // A tab belongs to the name, as only blanks separate. The word x counts as offset 0, and the
    // later c replaces the earlier one.
    EXPECT_EQ(parseDirectory("1 a\tb 2 c x c"), (DataDirectory{{"a\tb", 1}, {"c", 0}}));
    // Names are cut to 255 characters, and reading goes on after the whole word.
    EXPECT_EQ(parseDirectory("1 " + std::string(300, 'n') + " 2 m"),
              (DataDirectory{{std::string(255, 'n'), 1}, {"m", 2}}));
}

TEST(PictureDirectory, MustFitItsFile) {
    const auto read = [](const std::string& bytes) {
        MemoryFile file(bytes);
        return readDirectoryTrailer(file);
    };
    // The last four bytes give the directory's length and count themselves: 4 means an empty one,
    // and the three characters of the next case need 7. There, 8 reaches before the start of the
    // file and 3 cannot even hold the length.
    EXPECT_EQ(read(bytes32(4)), DataDirectory{});
    EXPECT_EQ(read("5 a" + bytes32(7)), (DataDirectory{{"a", 5}}));
    EXPECT_FALSE(read("abc"));
    for (const int length : {8, 3, 0, -1, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(read("5 a" + bytes32(length))) << length;
    }
}

TEST(PictureFile, RecordsComeOutTopRowFirstInBothLayoutsAndEachFrameInItsOwnPalette) {
    const IndexedImage frames[] = {IndexedImage::filled({1, 1}, {255, 0, 0}),
                                   IndexedImage::filled({1, 1}, {0, 0, 255})};
    MemoryFile file(PictureWriter().addAnimation("strip", frames).addImage("flag", kFlag).bytes());
    const DataDirectory directory = readDirectoryTrailer(file).value();

    const Picture flag = readImageRecord(file, directory.at("flag")).value();
    EXPECT_FALSE(flag.animated);
    // The last colour, 7, 7, 8, shows the extra bit of green: 7 >> 2 is 1 and gives 0x0021, while
    // in Rgb555 7 >> 3 is 0 and leaves 0x0001.
    EXPECT_THAT(converted(flag, 0), ElementsAre(0xF800, 0x07E0, 0x001F, 0, 0x0021, 0xF800));
    EXPECT_THAT(converted(flag, 0, PixelLayout::Rgb555),
                ElementsAre(0x7C00, 0x03E0, 0x001F, 0, 0x0001, 0x7C00));

    const Picture strip = readAnimationRecord(file, directory.at("strip")).value();
    EXPECT_TRUE(strip.animated);
    ASSERT_EQ(strip.frameCount, 2);
    EXPECT_THAT(converted(strip, 0), ElementsAre(0xF800));
    EXPECT_THAT(converted(strip, 1), ElementsAre(0x001F));
}

TEST(PictureFile, WideRowsKeepEveryPixelInItsPlace) {
    IndexedImage ramp{.size = {19, 1}, .pixels = {}};
    std::vector<Pixel> blues;
    for (int blue = 1; blue <= ramp.size.width; ++blue) {
        // Shifted by three, blue n comes back as the pixel value n, so a misplaced pixel is seen
        // at once.
        ramp.palette[blue].blue = blue << 3;
        ramp.pixels.push_back(blue);
        blues.push_back(blue);
    }
    MemoryFile file(PictureWriter().addImage("ramp", ramp).bytes());
    EXPECT_EQ(converted(readImageRecord(file, 0).value(), 0), blues);
}

TEST(PictureFile, ARecordThatClaimsMoreThanItsFileHoldsIsNotRead) {
    const auto read = [](int width, int height, int frames, std::int64_t offset = 0) {
        // Exactly two frames of 3 by 2 pixels fit, each a palette and 6 bytes, as rows are not
        // padded. The 7 below is refused in each place because it would need more than that.
        MemoryFile file(bytes32(width) + bytes32(height) + bytes32(frames) +
                        std::string(2 * (kPaletteBytes + 6), '\0'));
        return readAnimationRecord(file, offset).has_value();
    };
    EXPECT_TRUE(read(3, 2, 2));
    for (const int bad : {0, -1, 7, 65536, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(read(bad, 2, 2) || read(3, bad, 2) || read(3, 2, bad)) << bad;
    }
    // Two negative sides multiply to a plausible 6, so each must be checked by itself. The sizes
    // of the next case would wrap round to 0 in 64 bits and seem to fit.
    EXPECT_FALSE(read(-3, -2, 2));
    // Each frame is 2^34 bytes, and all of them together 2^64.
    EXPECT_FALSE(read(1024, (1 << 24) - 1, 1 << 30));
    EXPECT_FALSE(read(3, 2, 2, -1));
    EXPECT_FALSE(read(3, 2, 2, INT_MAX));

    // A background is a palette of 1024 bytes and 640 * 385 pixels, 247,424 bytes in all.
    MemoryFile oneByteShort(std::string(247'423, '\0'));
    EXPECT_FALSE(readBackgroundRecord(oneByteShort, 0));
}

TEST(PictureFile, AThumbnailIsEveryFifthPixelCountedFromTheBottomLeft) {
    IndexedImage room = IndexedImage::filled(kRoomViewSize, {0, 0, 255});
    room.palette[2] = {255, 0, 0};
    // Rows 384, 379 and so on up to 4 are sampled. The bottom left pixel lands at the start of
    // thumbnail row 76, and row 4, column 635 lands in row 0, column 127.
    room.pixels[384 * 640] = 2;
    room.pixels[4 * 640 + 635] = 2;
    MemoryFile roomFile(PictureWriter().addBackground("room", room).bytes());

    MemoryFile file(makeSaveThumbnail(readBackgroundRecord(roomFile, 0).value()));
    // Two sizes of 4 bytes, a palette of 1024 and 128 * 77 = 9856 pixels.
    EXPECT_EQ(file.size(), 10'888u);
    const Picture thumbnail = readImageRecord(file, 0).value();
    ASSERT_EQ(thumbnail.size, (Size{128, 77}));
    std::vector<Pixel> expected(128 * 77, 0x001F);
    expected[76 * 128] = expected[127] = 0xF800;
    EXPECT_EQ(converted(thumbnail, 0), expected);
}

TEST(Brightness, FallsOneShortOfWholeNumbersAndSparesEntryZero) {
    EXPECT_EQ(scalePaletteBrightness(240, 108), 255);
    // A product that comes out whole loses one: 100 at 92 percent is 91 and 25 is 22 instead of
    // 23. Since 24 gives 22.08, it is merely cut to 22.
    EXPECT_EQ(scalePaletteBrightness(100, 92), 91);
    EXPECT_EQ(scalePaletteBrightness(25, 92), 22);
    EXPECT_EQ(scalePaletteBrightness(24, 92), 22);
    EXPECT_EQ(scalePaletteBrightness(0, 132), 0);

    // Both entries are the same blue, so the 10 beside the 13 shows that entry 0 is not scaled.
    const Picture blues =
        stillPicture({.size = {2, 1}, .palette = {{{0, 0, 80}, {0, 0, 80}}}, .pixels = {0, 1}});
    EXPECT_THAT(converted(blues, 0), ElementsAre(10, 10));
    EXPECT_THAT(converted(blues, 0, PixelLayout::Rgb565, 132), ElementsAre(10, 13));
}

TEST(WaveFile, GivesItsFormatAndWholeSamplesWhateverItsTagsSay) {
    const std::string bytes = waveFile({2, 22050, 16}, "12345678ab");
    // The first 22 bytes, everything before the channel count, are overwritten, and further bytes
    // follow the samples. A stereo sample of 16 bits takes 4 bytes, so the last 2 of the 10 are
    // left out.
    MemoryFile file(patched(bytes, 0, std::string(22, '?')) + "LIST");
    const WaveHeader wave = readWaveHeader(file).value();
    EXPECT_EQ(wave.format.channels, 2);
    EXPECT_EQ(wave.format.samplesPerSecond, 22050);
    EXPECT_EQ(wave.format.bitsPerSample, 16);
    EXPECT_EQ(readWaveSamples(file, wave), "12345678");
}

TEST(WaveFile, IsNotReadWhenDamaged) {
    const std::string good = waveFile({1, 8000, 8}, "1234");
    // The header is 44 bytes long, so 47 leaves 3 of the 4 samples. Clearing 4 bytes at 32 zeroes
    // block size and bits together; they still agree with each other, so the bits need a check of
    // their own.
    const std::pair<const char*, std::string> cases[] = {
        {"header cut", good.substr(0, 43)},
        {"samples cut", good.substr(0, 47)},
        {"no samples", patched(good, 40, bytes32(0))},
        {"negative size", patched(good, 40, bytes32(-1))},
        {"no rate", patched(good, 24, bytes32(0))},
        {"huge rate", patched(good, 24, bytes32(INT_MAX))},
        {"wrong block", patched(good, 32, bytes16(2))},
        {"no bits", patched(good, 32, bytes32(0))},
        {"24 bits", waveFile({1, 8000, 24}, "123456")},
    };
    for (const auto& [what, bytes] : cases) {
        MemoryFile file(bytes);
        // Even missing samples are refused here, before any are read, so a header that is returned
        // vouches for its data.
        EXPECT_FALSE(readWaveHeader(file)) << what;
    }
}

}  // namespace
}  // namespace tolven
