/*
 * Checks without a window how a frame is enlarged to the size of a screen. Frames go through an
 * Enlarger and are judged by their amount of blue, by exact colours at whole multiples, and by
 * comparing a patched screen with one drawn afresh. The last test is about ShownFrame, which
 * remembers the frame it was given and tells which rectangles differ in the next.
 */
#include "platform/desktop/enlarger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "platform/desktop/shown_frame.h"

namespace tolven {
namespace {

constexpr Pixel kWhite = 0xFFFF;

/// Blue in the lowest byte, green and red above it, as on most screens.
std::vector<std::uint32_t> screenColours() {
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
    // The table holds the screen's colour for each Pixel value, which is its index. The format is
    // needed only while the table is filled.
    std::vector<std::uint32_t> colours = coloursIn(*format);
    SDL_FreeFormat(format);
    return colours;
}

struct Frame {
    Size size;
    // Takes its length from size, which must therefore stay declared first.
    std::vector<Pixel> pixels = std::vector<Pixel>(size.width * size.height);

    ConstPixelView view() const { return {pixels.data(), size.width, size.height, size.width}; }
    Pixel& at(Point point) { return pixels[point.y * size.width + point.x]; }
};

// Draws the whole place in one go, so the result can also serve as the reference for a partial
// draw.
std::vector<std::uint32_t> enlarge(const Frame& frame, Size place) {
    Enlarger enlarger(frame.size, place, screenColours());
    std::vector<std::uint32_t> screen(place.width * place.height);
    enlarger.draw(frame.view(), {0, 0, place.width, place.height}, screen.data(), place.width);
    return screen;
}

/// Of blue, in whole pixels.
double inkOf(const std::vector<std::uint32_t>& screen) {
    // A full dot counts 1 and a mixed one its share, so a stroke over two full dots and a quarter
    // of a third holds 2.25.
    return std::accumulate(screen.begin(), screen.end(), 0.0, [](double ink, std::uint32_t dot) {
        return ink + (dot & 0xFF) / 255.0;
    });
}

TEST(Enlarger, EveryStrokeKeepsOneWidthWhereverItLies) {
    for (const int width : {640, 960, 1024, 1280, 1440}) {
        SCOPED_TRACE(width);
        const double scale = width / 640.0;
        // The scales are 1, 1.5, 1.6, 2 and 2.25, so the position of a column's edges between the
        // dots repeats after at most five columns. Sixteen in a row meet every case.
        for (int column = 0; column < 16; ++column) {
            Frame line{{640, 1}};
            // The tolerance is about five of the 255 levels, for rounding in the mixed dots.
            line.at({column + 300, 0}) = kWhite;
            EXPECT_NEAR(inkOf(enlarge(line, {width, 1})), scale, 0.02) << column;
        }
    }
}

// The rows are mixed apart from the columns, whole rows at a time.
TEST(Enlarger, EveryHorizontalStrokeKeepsOneHeightWhereverItLies) {
    for (const int height : {720, 768, 960, 1080}) {
        SCOPED_TRACE(height);
        const double scale = height / 480.0;
        for (int row = 0; row < 16; ++row) {
            // One pixel wide and drawn one dot wide, so only the rows are mixed.
            Frame column{{1, 480}};
            column.at({0, row + 200}) = kWhite;
            EXPECT_NEAR(inkOf(enlarge(column, {1, height})), scale, 0.02) << row;
        }
    }
}

TEST(Enlarger, AtAWholeMultipleEachPixelBecomesASquareOfItsOwnColour) {
    Frame frame{{64, 48}};
    // All 3072 pixels get different values, so a dot taken from a neighbour shows up.
    std::iota(frame.pixels.begin(), frame.pixels.end(), Pixel{0x1234});
    const std::vector<std::uint32_t> colours = screenColours();
    for (const int times : {1, 2, 3}) {
        const Size place{64 * times, 48 * times};
        const std::vector<std::uint32_t> screen = enlarge(frame, place);
        for (int y = 0; y < place.height; ++y) {
            for (int x = 0; x < place.width; ++x) {
                // Whole division finds the source: at three times the size, dots 3, 4 and 5 all
                // come from pixel 1.
                ASSERT_EQ(screen[y * place.width + x], colours[frame.at({x / times, y / times})]);
            }
        }
    }
}

TEST(Enlarger, AChangeAltersTheScreenOnlyWithinItsReachAndDrawsTheSameThere) {
    const Size place{1440, 1080};
    Frame before{{640, 480}};
    std::iota(before.pixels.begin(), before.pixels.end(), Pixel{0});
    const std::vector<std::uint32_t> oldScreen = enlarge(before, place);

    // Two opposite corners, a square inside, a strip over the full width and one over the full
    // height, so the reach is also tried at the frame's edges.
    for (const SDL_Rect area : {SDL_Rect{0, 0, 1, 1},
                                {639, 479, 1, 1},
                                {101, 37, 40, 40},
                                {0, 200, 640, 3},
                                {333, 0, 2, 480}}) {
        Frame after = before;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) after.at({x, y}) ^= 0xA5A5;
        }
        const std::vector<std::uint32_t> newScreen = enlarge(after, place);

        Enlarger enlarger(after.size, place, screenColours());
        const SDL_Rect reach = enlarger.reach(area);
        // Starts from the old screen and redraws only the reach. Were that too small, old dots
        // would remain around the change and the comparison would fail.
        std::vector<std::uint32_t> patched = oldScreen;
        enlarger.draw(after.view(), reach, patched.data(), place.width);
        EXPECT_EQ(patched, newScreen) << area.x << ',' << area.y;
        // Keeps the reach from simply being the whole screen. At 9 / 4 dots to a pixel, one pixel
        // may reach 2 + 3 = 5 dots and 40 pixels 93.
        EXPECT_LE(reach.w, area.w * 9 / 4 + 3);
        EXPECT_LE(reach.h, area.h * 9 / 4 + 3);
    }
}

TEST(ShownFrame, GivesTheTilesThatChangedAndNothingForTheSameFrame) {
    Frame frame{{640, 480}};
    ShownFrame shown(frame.size);
    // A new ShownFrame counts as black, so a black first frame changes nothing.
    EXPECT_TRUE(shown.takeChanges(frame.view()).empty());

    frame.at({5, 5}) = kWhite;     // In the first tile.
    frame.at({630, 20}) = kWhite;  // Far off to the right, one row of tiles down.
    frame.at({631, 40}) = kWhite;  // Right under it.
    // Tiles are 32 by 16. Column 630 lies in tile 19, which starts at 608; rows 20 and 40 lie in
    // tile rows 1 and 2. These two tiles touch and come back as one rectangle 32 high.
    const std::vector<SDL_Rect> changes = shown.takeChanges(frame.view());
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ((std::vector{changes[0].x, changes[0].y, changes[0].w, changes[0].h}),
              (std::vector{0, 0, 32, 16}));
    EXPECT_EQ((std::vector{changes[1].x, changes[1].y, changes[1].w, changes[1].h}),
              (std::vector{608, 16, 32, 32}));
    EXPECT_TRUE(std::ranges::equal(frame.pixels, std::span(shown.pixels().pixels, 640 * 480)));
    EXPECT_TRUE(shown.takeChanges(frame.view()).empty());

    // Every tile changes now, and all of them must be joined into a single rectangle.
    std::ranges::fill(frame.pixels, 0x0841);
    const std::vector<SDL_Rect> all = shown.takeChanges(frame.view());
    ASSERT_EQ(all.size(), 1U);
    EXPECT_EQ((std::vector{all[0].x, all[0].y, all[0].w, all[0].h}), (std::vector{0, 0, 640, 480}));
}

}  // namespace
}  // namespace tolven
