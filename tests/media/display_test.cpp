/*
 * Runs the display device and its surfaces on a simulated machine whose platform calls can be told
 * to fail, then checks the results returned, the message boxes shown and the pixels that arrive.
 * The first group of tests calls create itself, often several times on one device; the second
 * finds the display started and draws small pictures onto the back buffer. Faults and recorded
 * boxes outlive a single call, so loops over cases must clear or replace them.
 */
#include <climits>
#include <cstdlib>
#include <numeric>

#include "media/media_fixture.h"

namespace tolven {
namespace {

using enum DrawResult;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFlippingAdapter[] = "Trident 9685/9680/9682/9385/9382/9385-1 PCI";

using DisplayStart = UnstartedMedia;

TEST_F(DisplayStart, OnlySomeFailuresAreNamedInABox) {
    // Whether a box appears depends on the call as well as the result: OutOfMemory is named when
    // it comes from CreatePrimary but not from AdmitSurface. Texts are compared exactly, trailing
    // blank included.
    const struct {
        Call call;
        DrawResult result;
        std::vector<std::string> boxes;
    } cases[] = {
        {Call::OpenDisplay, Unsupported, {"DDERR_UNSUPPORTED "}},
        {Call::TakeFullScreen, Generic, {}},
        {Call::SetMode, WrongMode, {"DDERR_WRONGMODE"}},
        {Call::SetMode, UnsupportedMode, {}},
        {Call::CreatePrimary, OutOfMemory, {"DDERR_OUTOFMEMORY"}},
        {Call::AdmitSurface, OutOfMemory, {}},
    };
    for (const auto& [call, result, boxes] : cases) {
        machine.clearRecords();
        machine.faults().fail(call, {.result = result});
        EXPECT_EQ(displayDevice->create(kScreenSize, 16), result);
        EXPECT_EQ(machine.window().messageBoxTexts(), boxes);
        // A fault without a count goes on failing, and would stop the next case before it reached
        // its own call.
        machine.faults().mend(call);
    }
}

TEST_F(DisplayStart, ARefusedModeIsTriedAgainWithSixteenBits) {
    EXPECT_EQ(displayDevice->create(kScreenSize, 24), Ok);
    // Success does not mean that the depth asked for was granted; colourDepth tells which one was.
    EXPECT_EQ(displayDevice->colourDepth(), 16);
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(DisplayStart, TakesTheCardsPixelLayout) {
    for (const PixelLayout layout : {PixelLayout::Rgb565, PixelLayout::Rgb555}) {
        machine.display().layout = layout;
        displayDevice->create(kScreenSize, 16);
        EXPECT_EQ(displayDevice->pixelLayout(), layout);
    }
}

TEST_F(DisplayStart, OnlyTheNamedCardFlipsAndItWaitsForItsTurn) {
    // The two names differ by a trailing blank alone, and just one of them flips. Its present is
    // turned away twice and gets through at the third try, which makes 3 flips; the other name
    // accounts for the single copy.
    machine.faults().fail(Call::Flip, {.times = 2, .result = WasStillDrawing});
    for (const char* suffix : {" ", ""}) {
        machine.display().adapter = std::string(kFlippingAdapter) + suffix;
        displayDevice->create(kScreenSize, 16);
        EXPECT_EQ(displayDevice->present(), Ok);
    }
    EXPECT_EQ(machine.faults().count(Call::CopyToScreen), 1u);
    EXPECT_EQ(machine.faults().count(Call::Flip), 3u);
    EXPECT_EQ(machine.display().framesPresented(), 2u);
}

TEST_F(DisplayStart, AFrameThatFindsTheScreenLostIsDroppedAndTheNextIsShown) {
    for (const char* adapter : {kFlippingAdapter, "another"}) {
        machine.display().adapter = adapter;
        displayDevice->create(kScreenSize, 16);
        const auto shown = machine.display().framesPresented();
        machine.display().loseSurfaces();
        // Ok is returned for the dropped frame too, so only the count of frames shown reveals the
        // loss. Both adapters are tried because one flips and the other copies.
        EXPECT_EQ(displayDevice->present(), Ok);
        EXPECT_EQ(machine.display().framesPresented(), shown);
        displayDevice->present();
        EXPECT_EQ(machine.display().framesPresented(), shown + 1);
    }
}

class Surfaces : public StartedMedia {
protected:
    static Surface surfaceOf(const IndexedImage& image) {
        Surface surface;
        // The picture is a temporary that lives until the end of this statement, long enough for
        // its frame to be loaded.
        surface.loadIndexedImage(stillPicture(image).frame(0));
        return surface;
    }
    static Surface white(Size size) {
        return surfaceOf(IndexedImage::filled(size, {255, 255, 255}));
    }
};

TEST_F(Surfaces, WhateverComesOutBlackIsTransparent) {
    // In Rgb565 the colour 7, 3, 7 loses all its bits (7 >> 3, 3 >> 2 and 7 >> 3 are 0) and
    // becomes as transparent as true black, while blue 8 survives as 1.
    Surface sprite = surfaceOf(
        {.size = {3, 1}, .palette = {{{0, 0, 0}, {0, 0, 8}, {7, 3, 7}}}, .pixels = {0, 1, 2}});
    const PixelView under = back().pixels().part({10, 20}, {3, 1});
    white(kScreenSize).draw({}, back(), false);

    sprite.draw({10, 20}, back(), true);
    EXPECT_THAT(pixelsOf(under), ElementsAre(0xFFFF, 1, 0xFFFF));
    sprite.draw({10, 20}, back(), false);
    EXPECT_THAT(pixelsOf(under), ElementsAre(0, 1, 0));
}

TEST_F(Surfaces, ACopyThatDoesNotFitIsRefusedWhole) {
    Surface sprite = white({10, 10});
    // With 10 by 10 pixels, 631 ends at 641 and 471 at 481, one too far. At INT_MAX adding the
    // size would overflow, so the check must not depend on that sum.
    for (const Point at : {Point{631, 0}, {0, 471}, {-1, 0}, {0, -1}, {INT_MAX, INT_MAX}}) {
        EXPECT_EQ(sprite.draw(at, back(), false), InvalidRect);
    }
    for (const Bounds part : {Bounds{1, 0, 11, 10}, {0, -1, 10, 9}, {5, 5, 4, 10}}) {
        sprite.setSourceRect(part);
        EXPECT_EQ(sprite.draw({}, back(), false), InvalidRect);
    }
    EXPECT_EQ(sprite.stretchTo({600, 0, 641, 10}, back()), InvalidRect);
    EXPECT_THAT(pixelsOf(back().pixels()), Each(0));

    // The refused source part is still set and has to be replaced first. From 630, 470 the sprite
    // ends exactly on the screen's edges, which is allowed.
    sprite.setSourceRect({0, 0, 10, 10});
    EXPECT_EQ(sprite.draw({630, 470}, back(), false), Ok);
    EXPECT_EQ(pixelOf(back(), {639, 479}), 0xFFFF);
}

TEST_F(Surfaces, ABusyCardIsWaitedForAndALostOneCostsOneDraw) {
    Surface dot = white({1, 1});
    machine.display().loseSurfaces();
    machine.faults().fail(Call::RestoreDisplay, {.times = 1, .result = WrongMode});
    EXPECT_EQ(dot.draw({}, back(), true), WrongMode);
    // Ok does not prove that anything was drawn: the draw that gets the lost surfaces back leaves
    // the pixel black.
    EXPECT_EQ(dot.draw({}, back(), true), Ok);
    EXPECT_EQ(pixelOf(back()), 0);

    // Busy answers are retried inside draw, so one call outlasts all three of them.
    machine.faults().fail(Call::AdmitBlit, {.times = 3, .result = WasStillDrawing});
    EXPECT_EQ(dot.draw({}, back(), true), Ok);
    EXPECT_EQ(pixelOf(back()), 0xFFFF);
}

TEST_F(Surfaces, APictureThatGetsNoSurfaceIsReportedAndDrawsNothing) {
    for (const DrawResult result : {OutOfMemory, WrongMode, DeviceContextAlreadyCreated}) {
        machine.faults().fail(Call::AdmitSurface, {.result = result});
        EXPECT_NE(white({1, 1}).draw({}, back(), false), Ok);
    }
    // WrongMode adds no box. OutOfMemory does, although the same failure stays silent while the
    // display is being created.
    EXPECT_THAT(machine.window().messageBoxTexts(),
                ElementsAre("DDERR_OUTOFMEMORY  ", "DDERR_DCALGEADYCreateD"));
}

TEST_F(Surfaces, BrightnessCountsOnlyForPicturesLoadedAfterwards) {
    const IndexedImage blue = IndexedImage::filled({1, 1}, {0, 0, 80});
    Surface earlier = surfaceOf(blue);
    // Brightness is worked into the pixels at loading: 80 >> 3 is 10, while 80 * 1.32 is about 105
    // and gives 13. The earlier surface therefore keeps its 10.
    displayDevice->setBrightness(132);
    earlier.draw({0, 0}, back(), false);
    surfaceOf(blue).draw({1, 0}, back(), false);
    EXPECT_THAT(pixelsOf(back().pixels().part({}, {2, 1})), ElementsAre(10, 13));
}

TEST_F(Surfaces, ADarkRoomIsDimButWhereThisFramesLightFell) {
    Surface& room = displayDevice->roomSnapshot();
    const Surface beam = white({1, 1});
    const auto shown = [&] {
        room.draw({}, back(), false);
        return pixelsOf(back().pixels().part({}, {3, 1}));
    };
    surfaceOf(IndexedImage::filled({3, 1}, {0, 0, 80})).draw({}, room, false);
    // The room's blue is 10, and a quarter of it is 2. The lit value starts from the undimmed 10,
    // raised to 28, with 1 added to red and green.
    constexpr Pixel kDim = 2;
    constexpr Pixel kLit = 1 << 11 | 1 << 6 | 28;

    room.enableDimCopy();
    beam.drawLightMask(room, {0, 0});
    beam.drawLightMask(room, {1, 0});
    EXPECT_THAT(shown(), ElementsAre(kLit, kLit, kDim));
    // Light lasts for one draw of the room, after which the dim copy is plain again.
    EXPECT_THAT(shown(), ElementsAre(kDim, kDim, kDim));

    beam.drawLightMask(room, {2, 0});
    // Making the dim copy again wipes light that already fell, so it has to come before the
    // frame's masks.
    room.enableDimCopy();
    EXPECT_THAT(shown(), ElementsAre(kDim, kDim, kDim));
}

TEST_F(Surfaces, OnlyARoomViewRipplesAndItIsPutBackBitForBit) {
    for (const Size size : {kRoomViewSize, kScreenSize, Size{639, 385}, Size{640, 384}}) {
        Surface surface;
        surface.createOffscreen(size);
        // Neighbouring pixels all differ, so even a shift by one shows. Filling in one go relies
        // on rows that follow each other without gaps.
        std::iota(surface.pixels().row(0), surface.pixels().row(size.height), Pixel{0});
        const std::vector<Pixel> calm = pixelsOf(surface.pixels());

        // A fixed seed gives each size the same random numbers in every run.
        std::srand(1);
        for (int frame = 0; frame < 60; ++frame) {
            surface.startRipple();
            surface.draw({}, back(), false);
        }
        const bool rippled = pixelsOf(back().pixels().part({}, size)) != calm;
        EXPECT_EQ(rippled, size == kRoomViewSize || size == kScreenSize);
        surface.stopRipple();
        EXPECT_TRUE(pixelsOf(surface.pixels()) == calm);
    }
}

TEST_F(Surfaces, TextIsWrittenInTheFontSizeLastSet) {
    back().drawText({1, 2}, 0x0000FF, "a");
    back().setFontSize(FontSize::Small);
    back().drawText({20, 2}, 0, "b");
    back().setFontSize(FontSize::Large);
    back().drawText({40, 2}, 0, "c");
    displayDevice->present();
    EXPECT_THAT(machine.display().texts(),
                ElementsAre(DrawnText{"a", {1, 2}, 16, 0x0000FF}, DrawnText{"b", {20, 2}, 13, 0},
                            DrawnText{"c", {40, 2}, 25, 0}));
    // Text colours hold red in their low byte, so 0x0000FF arrives as the red 0xF800.
    EXPECT_EQ(machine.display().pixelAt({4, 8}), 0xF800);
}

}  // namespace
}  // namespace tolven
