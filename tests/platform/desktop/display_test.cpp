/*
 * Tests the display on a virtual screen by comparing what it shows with a frame kept in memory.
 * Tests fill pixels_ or draw text into it, the frame is presented, and screenshots are taken until
 * one matches or time runs out. The text tests mostly look at the ink in the frame itself. The
 * picture has to be started first, except where the display is meant to fail on opening.
 */
#include "platform/display.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "platform/code_page.h"
#include "platform/desktop/desktop_fixture.h"
#include "platform/desktop/enlarger.h"
#include "platform/window.h"
#include "support/desktop/wait_until.h"
#include "support/writers/game_folder.h"

namespace tolven {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

class DesktopDisplayTest : public DesktopFixture {
protected:
    // A view into pixels_, not a copy, so drawing through it changes what is presented next.
    PixelView frame() { return {pixels_.data(), 640, 480, 640}; }

    /// Presents the frame, as the game does, until the screen is as wanted.
    template <class Check>
    bool screenComesToShow(Check isWanted) {
        // Every round presents the frame anew before it captures, so a window that appeared late
        // or lost its content still gets the picture.
        return waitUntil([&] {
            desktop_->window().takeMessage();
            EXPECT_EQ(desktop_->display().copyToScreen(frame()), DrawResult::Ok);
            return isWanted(screen_->capture());
        });
    }

    bool screenComesToShowTheFrame() {
        return screenComesToShow([&](const Screenshot& shot) { return shot.pixels == pixels_; });
    }

    void write(Point corner, int height, std::string_view text, Colour colour = kWhite) {
        desktop_->display().drawText(frame(), corner, height, colour, text);
    }

    std::vector<Pixel> cutOut(Point corner, Size size) {
        std::vector<Pixel> part;
        for (int y = 0; y < size.height; ++y) {
            // Rows of the part lie 640 pixels apart in the frame. Copied one by one they become a
            // packed vector, so two parts of one size compare with ==.
            const Pixel* row = frame().part(corner, size).row(y);
            part.insert(part.end(), row, row + size.width);
        }
        return part;
    }

    int inkIn(Point corner, Size size) {
        // Whatever is not 0 counts as ink, so the frame must be black before text is drawn.
        return size.width * size.height - std::ranges::count(cutOut(corner, size), 0);
    }

    std::vector<Pixel> pixels_ = std::vector<Pixel>(640 * 480);
};

TEST_F(DesktopDisplayTest, ShowsEveryColourBitForBitAndEverySmallChange) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    EXPECT_EQ(desktop_->display().redMask(), 0xF800);
    // There are 307200 pixels of 16 bits, so the count wraps at 65536 and each value occurs at
    // least four times.
    std::iota(pixels_.begin(), pixels_.end(), Pixel{0});
    EXPECT_TRUE(screenComesToShowTheFrame());

    // The last pixel was 307199 modulo 65536, which is 0xAFFF, so this really is a change, and of
    // one pixel only.
    pixels_.back() = 0x1234;
    EXPECT_TRUE(screenComesToShowTheFrame());
}

TEST_F(DesktopDisplayTest, AStillPictureComesBackAfterTheWindowWasAway) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    std::ranges::fill(pixels_, 0x07E0);
    ASSERT_TRUE(screenComesToShowTheFrame());

    // The frame stays the same while the window is away, so sending only changed pixels would
    // bring nothing back.
    screen_->xdotool({"search", "--name", "TEST_TITLE", "windowunmap", "--sync", "windowmap"});
    EXPECT_TRUE(screenComesToShowTheFrame());
}

TEST_F(DesktopDisplayTest, AWideScreenGetsTheLargestFourByThreeOnBlack) {
    useScreen({1280, 720});
    ASSERT_NO_FATAL_FAILURE(startPicture());
    std::ranges::fill(pixels_, 0xFFFF);
    std::vector<Pixel> wanted(1280 * 720);
    // 720 rows allow 720 * 4 / 3 = 960 columns, which leaves (1280 - 960) / 2 = 160 black ones on
    // either side.
    for (int y = 0; y < 720; ++y) std::fill_n(&wanted[y * 1280 + 160], 960, 0xFFFF);

    EXPECT_TRUE(screenComesToShow([&](const Screenshot& shot) { return shot.pixels == wanted; }));
}

TEST_F(DesktopDisplayTest, AFullHdScreenShowsTheFrameEnlargedAndFollowsEverySmallChange) {
    constexpr Size kScreen{1920, 1080};
    // 1080 * 4 / 3 = 1440 columns, starting at (1920 - 1440) / 2 = 240.
    constexpr SDL_Rect kPlace{240, 0, 1440, 1080};
    useScreen(kScreen);
    ASSERT_NO_FATAL_FAILURE(startPicture());

    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGB888);
    Enlarger enlarger({640, 480}, {kPlace.w, kPlace.h}, coloursIn(*format));
    SDL_FreeFormat(format);
    std::vector<std::uint32_t> enlarged(kPlace.w * kPlace.h);
    // Builds the expected screenshot with a full draw by a separate Enlarger, so this test checks
    // the place and the following of changes, not the mixing itself. The borders stay 0.
    const auto wanted = [&] {
        enlarger.draw(frame(), {0, 0, kPlace.w, kPlace.h}, enlarged.data(), kPlace.w);
        std::vector<Pixel> screen(kScreen.width * kScreen.height);
        for (int y = 0; y < kPlace.h; ++y) {
            for (int x = 0; x < kPlace.w; ++x) {
                const std::uint32_t dot = enlarged[y * kPlace.w + x];
                screen[y * kScreen.width + kPlace.x + x] =
                    packPixel(PixelLayout::Rgb565, dot >> 16 & 0xFF, dot >> 8 & 0xFF, dot & 0xFF);
            }
        }
        return screen;
    };

    std::iota(pixels_.begin(), pixels_.end(), Pixel{0});
    // wanted() runs again for each screenshot, so it follows the changes made to pixels_ below.
    const auto showsWhatIsWanted = [&](const Screenshot& shot) { return shot.pixels == wanted(); };
    EXPECT_TRUE(screenComesToShow(showsWhatIsWanted));
    // Both far corners and a pixel inside. At 2.25 dots to a pixel, column 333 covers 749.25 to
    // 751.5, so its edges fall within dots.
    for (const Point corner : {Point{0, 0}, Point{333, 222}, Point{639, 479}}) {
        frame().part(corner, {1, 1}).row(0)[0] ^= 0xFFFF;
        EXPECT_TRUE(screenComesToShow(showsWhatIsWanted)) << corner.x << ',' << corner.y;
    }
}

TEST_F(DesktopDisplayTest, KoreanTextFillsTheCellsThatTheTextBoxesGiveIt) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    for (const auto& [height, cell] : {std::pair{16, 8}, {13, 6}, {25, 12}}) {
        SCOPED_TRACE(height);
        std::ranges::fill(pixels_, 0);
        write({100, 100}, height, "한글W한"_cp949);

        const Size syllable{2 * cell, height};
        // A syllable takes two cells and the W one, 2 + 2 + 1 + 2 = 7 in all. Equal counts mean
        // that no ink lies outside them.
        EXPECT_EQ(inkIn({100, 100}, {7 * cell, height}), inkIn({0, 0}, frame().size()));
        // At height 16 this asks for more than 48 of the syllable's 256 dots.
        EXPECT_GT(inkIn({100, 100}, syllable), height * 3);
        EXPECT_NE(cutOut({100, 100}, syllable), cutOut({100 + 2 * cell, 100}, syllable));
        // The last syllable is the first one again, and starts after 2 + 2 + 1 = 5 cells.
        EXPECT_EQ(cutOut({100, 100}, syllable), cutOut({100 + 5 * cell, 100}, syllable));
    }
    write({200, 200}, 25, "■"_cp949, 0x1A1AC6);
    EXPECT_TRUE(screenComesToShowTheFrame());
    // A Colour has red in its lowest byte, so 0x1A1AC6 is red 0xC6 with green and blue 0x1A. The
    // point lies near the middle of the 24 by 25 square.
    EXPECT_EQ(screen_->capture().at({212, 212}), packPixel(PixelLayout::Rgb565, 0xC6, 0x1A, 0x1A));
}

TEST_F(DesktopDisplayTest, StrayBytesAreBlankCellsAndTextIsCutToItsTarget) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    // Six bytes make six cells. 0xC9 forms no pair with the Z, which must still be drawn, and 0xB0
    // has nothing after it.
    write({0, 0}, 16, "\xFF\xC9Z\x01x\xB0");
    write({0, 20}, 16, "  Z x ");
    EXPECT_EQ(cutOut({0, 0}, {64, 16}), cutOut({0, 20}, {64, 16}));

    std::ranges::fill(pixels_, 0);
    const PixelView small = frame().part({100, 100}, {20, 8});
    // The text runs from -10 to 86 across and from -8 to 17 down, so the 20 by 8 target cuts it on
    // all four sides.
    desktop_->display().drawText(small, {-10, -8}, 25, kWhite, "한글한글"_cp949);
    EXPECT_GT(inkIn({100, 100}, small.size()), 0);
    EXPECT_EQ(inkIn({100, 100}, small.size()), inkIn({0, 0}, frame().size()));
}

TEST_F(DesktopDisplayTest, WithoutAKoreanFontItDoesNotStartAndSaysWhy) {
    ASSERT_NO_FATAL_FAILURE(openWindow());
    const std::string onlyLatin =
        "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>" +
        folder_.path().string() + "</cachedir></fontconfig>";
    writeFolder({{"fonts.conf", onlyLatin}}, folder_.path());
    applyEnvironment({{"FONTCONFIG_FILE", folder_ / "fonts.conf"}});
    // This is no ASSERT, because the next line must run even on failure: the environment belongs
    // to the whole process, and later tests need their fonts.
    EXPECT_NE(desktop_->display().open(), DrawResult::Ok);
    applyEnvironment({{"FONTCONFIG_FILE", std::nullopt}});

    EXPECT_THAT(desktop_->failureReason(), testing::HasSubstr("fonts-nanum"));
}

}  // namespace
}  // namespace tolven
