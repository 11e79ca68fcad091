/*
 * Checks the pixel routines on plain memory buffers, without a display device. Small inputs are
 * worked out by hand for both pixel layouts, and targets are filled beforehand with a marker
 * value, so a skipped pixel can be told from a written one. The ripple is instead compared with a
 * slow model of the same water: both get the same drops and are stepped in turn, and their
 * pictures must agree exactly after each step.
 */
#include "media/effects.h"

#include <climits>
#include <cmath>
#include <functional>
#include <numeric>

#include "media/blit.h"
#include "media/colour_tables.h"
#include "media/media_fixture.h"
#include "media/ripple.h"

namespace tolven {
namespace {

using enum PixelLayout;
using testing::Each;
using testing::ElementsAre;

// None of the expected results below has this value, nor is it black or white.
constexpr Pixel kUntouched = 0x5555;

/// From channels of five bits.
constexpr Pixel rgb(PixelLayout layout, int red, int green, int blue) {
    // In Rgb565 green has six bits, and 10 becomes 80 >> 2 = 20, so the lowest one is always
    // clear. A case that wants it set adds 0x20.
    return packPixel(layout, red << 3, green << 3, blue << 3);
}

/// Each pixel holds the low 16 bits of its own index.
PixelBuffer numberedBuffer(Size size) {
    PixelBuffer buffer(size);
    std::iota(buffer.view().pixels, buffer.view().row(size.height), Pixel{0});
    return buffer;
}

TEST(ChannelScaleTable, KeepsItsOddFirstAndLastRows) {
    // The middle rows follow row * column / 31, rounded down: 16 * 31 / 31 is 16 and 16 * 2 / 31
    // is 1. Row 31 falls one short of that, with 30 and 15, and row 0 holds a 1 in column 31.
    const std::array<int, 3> cases[] = {{16, 31, 16}, {0, 31, 1},  {0, 30, 0}, {31, 31, 30},
                                        {31, 1, 0},   {31, 0, 0},  {1, 30, 0}, {30, 31, 30},
                                        {16, 2, 1},   {31, 16, 15}};
    for (const auto& [row, column, value] : cases) {
        EXPECT_EQ(channelScaleTable[row][column], value) << row << ", " << column;
    }
}

TEST(Clip, CutsEachSideAndLeavesNothingOfWhatLiesOutside) {
    const Overlap topLeft = clipTo(kRoomViewSize, {100, 50}, {-30, -10}).value();
    EXPECT_EQ(topLeft.sourceCorner, (Point{30, 10}));
    EXPECT_EQ(topLeft.targetCorner, (Point{0, 0}));
    EXPECT_EQ(topLeft.size, (Size{70, 40}));
    EXPECT_EQ(clipTo(kRoomViewSize, {100, 50}, {600, 380}).value().size, (Size{40, 5}));

    // The first four only touch the view's edge, which already counts as outside. The last two
    // would overflow if the size were simply added or the position negated.
    const Point outside[] = {{-100, 0}, {0, -50}, {640, 0}, {0, 385}, {INT_MAX, 0}, {0, INT_MIN}};
    for (const Point at : outside) EXPECT_FALSE(clipTo(kRoomViewSize, {100, 50}, at));
}

TEST(Stretch, RepeatsOrDropsRowsAndColumns) {
    PixelBuffer target({4, 2});
    // Each of the 2 columns is used twice, and of the 4 rows only 0 and 2 are taken, which hold 0,
    // 1 and 4, 5.
    stretchPixels(numberedBuffer({2, 4}).view(), target.view());
    EXPECT_THAT(pixelsOf(target.view()), ElementsAre(0, 0, 1, 1, 4, 4, 5, 5));
}

TEST(Dim, QuartersEachChannel) {
    PixelBuffer target({1, 1});
    dimPixels(filledBuffer({1, 1}, 0xFFFF).view(), target.view(), Rgb565);
    // White is 31, 63, 31 here and becomes 7, 15, 7; with five bits of green it is 7, 7, 7.
    EXPECT_EQ(*target.view().pixels, 0x39E7);
    dimPixels(filledBuffer({1, 1}, 0x7FFF).view(), target.view(), Rgb555);
    EXPECT_EQ(*target.view().pixels, 0x1CE7);
}

TEST(LightMask, BrightensByTheBandOfTheMasksBlue) {
    // Only the mask's blue counts: 0xFFE0 is full in red and green yet lights nothing. The weakest
    // blue that lights is 4 in Rgb565 but 8 in Rgb555.
    const struct {
        PixelLayout layout;
        Pixel mask;
        Pixel scene;
        Pixel lit;
    } cases[] = {
        {Rgb565, 3, rgb(Rgb565, 10, 10, 10), kUntouched},
        {Rgb565, 0xFFE0, rgb(Rgb565, 10, 10, 10), kUntouched},
        {Rgb565, 4, rgb(Rgb565, 10, 10, 10), rgb(Rgb565, 12, 12, 12)},
        {Rgb565, 7, rgb(Rgb565, 10, 10, 10), rgb(Rgb565, 13, 13, 13)},
        {Rgb565, 23, rgb(Rgb565, 10, 10, 5), rgb(Rgb565, 23, 24, 11)},
        {Rgb565, 31, rgb(Rgb565, 10, 10, 10) | 0x20, rgb(Rgb565, 28, 29, 28)},
        {Rgb565, 31, rgb(Rgb565, 0, 11, 31), rgb(Rgb565, 1, 30, 30)},
        {Rgb555, 7, rgb(Rgb555, 10, 10, 10), kUntouched},
        {Rgb555, 8, rgb(Rgb555, 10, 10, 10), rgb(Rgb555, 16, 17, 16)},
        {Rgb555, 27, rgb(Rgb555, 5, 6, 7), rgb(Rgb555, 20, 24, 28)},
        {Rgb555, 28, rgb(Rgb555, 6, 6, 5), rgb(Rgb555, 28, 29, 24)},
    };
    for (const auto& [layout, mask, scene, lit] : cases) {
        // Where the mask is too weak the target is not written at all, not even with the scene's
        // own pixel.
        PixelBuffer target = filledBuffer({1, 1}, kUntouched);
        applyLightMask(filledBuffer({1, 1}, mask).view(), {}, filledBuffer({1, 1}, scene).view(),
                       target.view(), layout);
        EXPECT_EQ(*target.view().pixels, lit) << "mask " << mask << " on " << scene;
    }
}

TEST(DarkenedCopy, KeepsBlueBrighterAndHonoursTheColourKey) {
    const auto darkened = [](Pixel pixel, bool colourKeyed, PixelLayout layout) {
        PixelBuffer target = filledBuffer({1, 1}, kUntouched);
        copyDarkened(filledBuffer({1, 1}, pixel).view(), {}, target.view(), 16, colourKeyed,
                     layout);
        return *target.view().pixels;
    };
    // At 16, red and green are halved, 31 to 15, while blue only drops from 31 to 22. In the next
    // case 30, 10, 20 become 15, 5, 14.
    EXPECT_EQ(darkened(0xFFFF, true, Rgb565), 0x7BD6);
    EXPECT_EQ(darkened(rgb(Rgb555, 30, 10, 20), true, Rgb555), rgb(Rgb555, 15, 5, 14));
    EXPECT_EQ(darkened(0, true, Rgb565), kUntouched);
    EXPECT_EQ(darkened(0, false, Rgb565), 0);
}

TEST(Mosaic, CopiesShortRunsThatShiftOnOddSteps) {
    PixelBuffer target(kScreenSize);
    copyMosaic(filledBuffer(kScreenSize, 1).view(), {}, target.view(), 7);

    const auto pattern = [&](Point corner, Size size) {
        std::string marks;
        // Indexing the two marks works because source and target hold nothing but 1 and 0.
        for (const Pixel pixel : pixelsOf(target.view().part(corner, size))) marks += ".#"[pixel];
        return marks;
    };
    // Runs of three start at 0, 4, 9, 13 and so on, a pattern of nine pixels. Three rows further
    // down the same runs start 3 columns later, at 3, 7, 12, 16.
    EXPECT_EQ(pattern({32, 24}, {32, 1}), "###.###..###.###..###.###..###..");
    EXPECT_EQ(pattern({32, 27}, {32, 1}), "#..###.###..###.###..###.###..##");
    EXPECT_EQ(pattern({4, 24}, {1, 24}), "##.##.##..##.##..##.##..");
    // The last run of a shifted line must not come round to the start of the next line.
    EXPECT_EQ(pattern({0, 3}, {1, 3}), "...");
}

TEST(Effects, StayInsideTheirTargetWhereverTheyArePlaced) {
    const PixelBuffer white = filledBuffer(kScreenSize, 0xFFFF);
    const Size size{300, 200};
    for (const Point at : {Point{-400, -300}, {-7, -9}, {0, 0}, {250, 150}, {299, 199}}) {
        // A border one pixel wide surrounds the target. As the inside is a part of the larger
        // buffer, a write past either end of a row lands in that border.
        PixelBuffer framed = filledBuffer({size.width + 2, size.height + 2}, kUntouched);
        const PixelView inside = framed.view().part({1, 1}, size);
        copyMosaic(white.view(), at, inside, 7);
        copyDarkened(white.view(), at, inside, 99, false, Rgb565);
        applyLightMask(white.view(), at, inside, inside, Rgb565);

        // Puts the marker back over all that the effects may change, so any other value left must
        // be a stray write in the border.
        copyPixels(filledBuffer(size, kUntouched).view(), inside);
        EXPECT_THAT(pixelsOf(framed.view()), Each(kUntouched)) << at.x << ", " << at.y;
    }
}

/// The water worked out cell by cell, with no thought for speed.
struct PlainWater {
    static constexpr int kCells = 640 * 385;
    std::vector<int> now = std::vector<int>(kCells);
    // Copies the zeroed heights, so it has to be declared after them.
    std::vector<int> before = now;

    static void forEachInnerCell(const std::function<void(int)>& visit) {
        // The outermost rows and columns stay at rest, so all eight neighbours of a visited cell
        // lie inside the array.
        for (int cell = 640; cell < kCells - 640; ++cell) {
            if (cell % 640 != 0 && cell % 640 != 639) visit(cell);
        }
    }

    void drop(Point centre) {
        const auto scale = static_cast<float>(std::pow(1024.0 / 96, 2));
        forEachInnerCell([&](int cell) {
            const double squared =
                std::pow(cell % 640 - centre.x, 2) + std::pow(cell / 640 - centre.y, 2);
            if (squared >= 96 * 96) return;
            // Distances from 0 to 96 are spread over 1024 whole steps, or half a turn, so the
            // cosine falls from 1 to -1. The centre rises by 131071 * 14400 >> 19 = 3599 and the
            // rim by 0. Dropping the fraction of the step is needed for exact agreement.
            const double angle = std::trunc(std::sqrt(squared * scale)) * 6.2839 / 2048;
            now[cell] += (static_cast<int>(std::cos(angle) * 65536) + 65535) * 14400 >> 19;
        });
    }

    void propagate() {
        forEachInnerCell([&](int cell) {
            int sum = 0;
            for (const int away : {1, 639, 640, 641}) sum += now[cell - away] + now[cell + away];
            // A quarter of the neighbours' sum less the cell's previous height, then damped by a
            // sixteenth: a sum of 800 and a previous 40 give 160, stored as 150. The previous
            // heights can be overwritten in place, since no other cell reads them.
            const int height = (sum >> 2) - before[cell];
            before[cell] = height - (height >> 4);
        });
        now.swap(before);
    }

    std::vector<Pixel> refractNumberedPicture() const {
        std::vector<Pixel> pixels = pixelsOf(numberedBuffer(kRoomViewSize).view());
        forEachInnerCell([&](int cell) {
            // Every 8 units of slope move the source by one pixel: a cell 16 higher than the one
            // below it shows the pixel two rows down.
            const int source = cell + ((now[cell] - now[cell + 640]) >> 3) * 640 +
                               ((now[cell] - now[cell + 1]) >> 3);
            // The source's index, cut to 16 bits, is the very value the numbered picture holds
            // there, so nothing has to be looked up.
            pixels[cell] = std::clamp(source, 0, kCells - 1);
        });
        return pixels;
    }
};

TEST(Ripple, BendsThePictureAsThePlainSumsDoEvenWithDropsAtTheEdges) {
    PixelBuffer picture = numberedBuffer(kRoomViewSize);
    const std::vector<Pixel> calm = pixelsOf(picture.view());
    Ripple ripple(picture.view());
    PlainWater water;
    for (const Point centre : {Point{300, 200}, {5, 3}, {630, 380}}) {
        ripple.dropRipple(centre);
        water.drop(centre);
        for (int frame = 0; frame < 4; ++frame) {
            // Each render bends the calm picture given at construction, not the result of the last
            // one, just as the model starts from a fresh copy.
            ripple.renderRipple(picture.view());
            ASSERT_TRUE(pixelsOf(picture.view()) == water.refractNumberedPicture());
            ripple.propagateRipple();
            water.propagate();
        }
    }
    // Guards against a comparison that agreed only because nothing moved.
    EXPECT_FALSE(pixelsOf(picture.view()) == calm);
    ripple.restore(picture.view());
    EXPECT_TRUE(pixelsOf(picture.view()) == calm);
}

}  // namespace
}  // namespace tolven
