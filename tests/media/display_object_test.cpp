/*
 * Plays strips and pans through a display object's different draw calls and reads one pixel of the
 * target after each, because the test pictures carry their frame number or offset as the pixel's
 * value. A fresh object is loaded for each picture, then configured, then drawn; settings made
 * before a load would be lost with the old object. The expected sequences pin how long each frame
 * is held and when the object hides itself, which differ from one draw call to another.
 */
#include "media/display_object.h"

#include <functional>
#include <set>

#include "media/media_fixture.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"

namespace tolven {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int kNothing = -1;

/// One pixel, whose value is the frame's number plus one.
Picture numberedFrames(int count) {
    std::vector<IndexedImage> frames;
    for (int frame = 1; frame <= count; ++frame) {
        // Blue loses its low three bits in a 16-bit pixel, so frame 3 with blue 24 reads back as
        // 3. Counting starts at one because 0 has to mean that nothing was drawn.
        frames.push_back(
            IndexedImage::filled({1, 1}, {0, 0, static_cast<std::uint8_t>(frame * 8)}));
    }
    MemoryFile file(PictureWriter().addAnimation("strip", frames).bytes());
    return readAnimationRecord(file, 0).value();
}

/// Each pixel's value is its column, or its row, modulo 32.
Picture ruler(Size size, bool across) {
    IndexedImage image{.size = size, .pixels = {}};
    for (int value = 0; value < 32; ++value) image.palette[value].blue = value * 8;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) image.pixels.push_back((across ? x : y) % 32);
    }
    return stillPicture(image);
}

class DisplayObjects : public StartedMedia {
protected:
    void load(const Picture& picture) {
        object = {};
        object.createSurface(picture);
        object.setVisible(true);
    }

    /// The frame that each of so many draws puts onto the target.
    static std::vector<int> framesDrawn(int count, Surface& target,
                                        const std::function<void()>& draw) {
        std::vector<int> frames;
        while (std::ssize(frames) < count) {
            // Wiped before each draw, so a draw that leaves the target alone yields 0 - 1, which
            // is kNothing.
            pixelOf(target) = 0;
            draw();
            frames.push_back(pixelOf(target) - 1);
        }
        return frames;
    }
    std::vector<int> updates(int count) {
        return framesDrawn(count, back(), [&] { object.update(); });
    }

    DisplayObject object;
};

TEST_F(DisplayObjects, ALoopHoldsEachFrameForItsTicks) {
    load(numberedFrames(4));
    object.setLoop(true);
    object.setTicksPerFrame(1);
    // One tick per frame holds a frame for two updates, but the first for just one, since the step
    // comes before the draw. After a restart it is the same again.
    EXPECT_THAT(updates(10), ElementsAre(0, 1, 1, 2, 2, 3, 3, 0, 0, 1));
    object.stop();
    EXPECT_THAT(updates(3), Each(1));
    object.restart();
    EXPECT_THAT(updates(2), ElementsAre(0, 1));
}

TEST_F(DisplayObjects, ALoopRestsOnItsLastFrameInEveryRoundAlsoWhenTheClockWraps) {
    load(numberedFrames(3));
    object.setLoop(true);
    object.setLoopPause(500);
    // This is 256 ticks short of the 32-bit wrap, so the first pause of 500 runs across it. A
    // pause is over only when more than 500 have passed: at exactly 500 the last frame still
    // shows.
    machine.clock().set(0xFFFFFF00);
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(updates(3), ElementsAre(1, 2, 2));
        machine.clock().advance(500);
        EXPECT_THAT(updates(1), ElementsAre(2));
        machine.clock().advance(1);
        EXPECT_THAT(updates(1), ElementsAre(0));
    }
}

TEST_F(DisplayObjects, PlayedOnceItHidesAndIsReadyToPlayAgain) {
    load(numberedFrames(3));
    EXPECT_THAT(updates(2), ElementsAre(1, 2));
    EXPECT_TRUE(object.isVisible());
    // The update after the last frame goes round to frame 0, draws it and then hides the object.
    // Hiding does not stop update from drawing: the next one puts out frame 1.
    EXPECT_THAT(updates(1), ElementsAre(0));
    EXPECT_FALSE(object.isVisible());
    EXPECT_THAT(updates(1), ElementsAre(1));
}

TEST_F(DisplayObjects, WithTheEndNoticeItStopsOnItsLastFrame) {
    load(numberedFrames(3));
    object.setNotifyAtEnd(true);
    EXPECT_THAT(updates(5), ElementsAre(1, 2, 2, 2, 2));
    EXPECT_FALSE(object.isVisible());
}

TEST_F(DisplayObjects, TheEndNoticeTakesTheMarkOffItsNameInTheBlocksRecord) {
    world->openRoom("H");
    world->currentRoom()->addBlock("h1");
    RoomBlockState& record = heroState->blockState("h1");
    for (const bool notify : {false, true}) {
        record.putMarkedSprite("smoke");
        load(numberedFrames(2));
        object.setName("smoke");
        object.setNotifyAtEnd(notify);
        // The first update already shows the last of the two frames. Only the second finds the
        // strip at its end, and then the mark goes if the notice is on.
        updates(1);
        EXPECT_TRUE(record.isSpriteMarked("smoke"));
        updates(1);
        EXPECT_EQ(record.isSpriteMarked("smoke"), !notify);
    }
}

TEST_F(DisplayObjects, PlayedBackwardsItEndsHiddenOnItsFirstFrame) {
    load(numberedFrames(3));
    object.setTicksPerFrame(1);
    object.setReverse(true);
    // Reversing a loaded strip starts it on its last frame, 2, which gets one draw where the later
    // ones get two. Frame 0 stays for the draw that hides the object.
    EXPECT_THAT(updates(4), ElementsAre(2, 1, 1, 0));
    EXPECT_TRUE(object.isVisible());
    EXPECT_THAT(updates(2), ElementsAre(0, 0));
    EXPECT_FALSE(object.isVisible());
}

TEST_F(DisplayObjects, InADarkRoomTheStripKeepsItsOwnPaceAndTheBeamASlowerOne) {
    Surface& snapshot = displayDevice->roomSnapshot();
    load(numberedFrames(2));
    object.setLoop(true);
    // Each frame lasts three draws here although no ticks were set, and the first is not cut
    // short.
    EXPECT_THAT(framesDrawn(8, snapshot, [&] { object.drawToRoomSnapshot(); }),
                ElementsAre(0, 0, 0, 1, 1, 1, 0, 0));

    // Only the last of these four frames is bright enough to light anything.
    FrameAnimation beam;
    beam.load(numberedFrames(4));
    std::string lit;
    // Light does not carry the frame's number, so only drawn or not drawn is told apart. The first
    // frame takes three draws and the others four: 3 + 4 + 4 dark ones come before the four lit by
    // frame 3.
    for (const int frame : framesDrawn(16, snapshot, [&] { beam.drawLightMask({}, snapshot); })) {
        lit += frame == kNothing ? '.' : '#';
    }
    EXPECT_EQ(lit, "...........####.");
}

TEST_F(DisplayObjects, DrawnOffScreenAnAnimationEndsHiddenOnItsLastFrame) {
    load(numberedFrames(3));
    object.setTicksPerFrame(1);
    const auto toComposition = [&] { object.drawToComposition(); };
    EXPECT_THAT(framesDrawn(5, displayDevice->roomComposition(), toComposition),
                ElementsAre(0, 1, 1, 2, 2));
    EXPECT_TRUE(object.isVisible());
    // Unlike update, this path does not go round to frame 0 when it ends.
    EXPECT_THAT(framesDrawn(1, displayDevice->roomComposition(), toComposition), ElementsAre(2));
    EXPECT_FALSE(object.isVisible());

    load(numberedFrames(3));
    // With no ticks set, the third draw goes from frame 0 straight to the last frame, and frame 1
    // is never seen.
    EXPECT_THAT(framesDrawn(3, displayDevice->roomSnapshot(), [&] { object.drawToRoomSnapshot(); }),
                ElementsAre(0, 0, 2));
    EXPECT_FALSE(object.isVisible());
}

TEST_F(DisplayObjects, APanStopsOneStepShortOfTheFarEdge) {
    // The window is 640 by 385, so a width of 660 leaves 20 columns, or 5 for each of 4 steps:
    // Left starts at 20 and shows 15, 10, 5, and the fourth update repeats 5 while it hides the
    // object. A width of 650 gives steps of 2.5, cut to 2, 5, 7.
    const struct {
        SlideDirection direction;
        Size size;
        std::vector<int> offsets;
    } cases[] = {
        {SlideDirection::Left, {660, 385}, {15, 10, 5, 5}},
        {SlideDirection::Right, {650, 385}, {2, 5, 7, 7}},
        {SlideDirection::Up, {640, 405}, {15, 10, 5, 5}},
        {SlideDirection::Down, {640, 405}, {5, 10, 15, 15}},
    };
    for (const auto& [direction, size, offsets] : cases) {
        load(ruler(size, size.width > 640));
        object.setSlideDirection(direction);
        object.startSlide(4);
        for (const int offset : offsets) {
            EXPECT_TRUE(object.isVisible() && !object.isSlideFinished());
            object.update();
            EXPECT_EQ(pixelOf(back()), offset);
        }
        EXPECT_TRUE(!object.isVisible() && object.isSliding() && object.isSlideFinished());
    }
}

TEST_F(DisplayObjects, APanOfNoStepsIsFinished) {
    for (const int steps : {0, -3}) {
        load(ruler({660, 385}, true));
        object.startSlide(steps);
        EXPECT_TRUE(object.isSlideFinished());
        object.update();
        EXPECT_FALSE(object.isVisible());
    }
}

TEST(Slide, ItsWindowKeepsTheScreensWidthThroughFractionalSteps) {
    // Steps such as 400 / 3 are not whole, and edges rounded apart from each other could make the
    // window 639 or 641 wide. Collecting every width shows that none but 640 occurs.
    std::set<int> widths;
    for (int steps = 2; steps <= 100; ++steps) {
        for (Slide slide({1040, 385}, SlideDirection::Right, steps); !slide.finished();) {
            slide.step();
            widths.insert(slide.window().size().width);
            ASSERT_LE(slide.window().right, 1040);
        }
    }
    EXPECT_THAT(widths, ElementsAre(640));
}

TEST_F(DisplayObjects, FramesThatAreNotThereDrawNothing) {
    // The first frame gets its surface and the second is refused, once. Frame 2 draws nothing
    // either, although the fault is used up by then; -1 and 3 lie outside the strip.
    machine.faults().fail(Call::AdmitSurface, {.after = 1, .times = 1});
    load(numberedFrames(3));
    int frame = -1;
    EXPECT_THAT(framesDrawn(5, back(), [&] { object.drawFrameAt(frame++); }),
                ElementsAre(kNothing, 0, kNothing, kNothing, kNothing));
    EXPECT_THAT(machine.window().messageBoxTexts(), ElementsAre("DDERR_GENERIC"));
}

TEST_F(DisplayObjects, WithNoPictureEveryOperationIsHarmless) {
    pixelOf(back()) = 7;
    DisplayObject other;
    object.setReverse(true);
    object.startSlide(3);
    object.update();
    object.drawFrameAt(0);
    object.drawTranslucent(16);
    object.drawToComposition();
    object.drawToRoomSnapshot();
    object.drawWithRipple(true);
    object.copyInto({0, 0, 5, 5}, other);
    object.clear();
    EXPECT_EQ(pixelOf(back()), 7);
}

TEST_F(DisplayObjects, ARoomShrinksIntoABlackThumbnail) {
    load(ruler(kRoomViewSize, true));
    DisplayObject thumbnail;
    thumbnail.createBlackSurface(kThumbnailSize);
    // Five to one both ways, so neighbouring thumbnail pixels show columns 0, 5, 10 and 15. Row
    // 176 is the last one, 100 + 76, which proves that the full height was filled.
    object.copyInto({0, 0, 128, 77}, thumbnail);
    thumbnail.setPosition({100, 100});
    thumbnail.update();
    EXPECT_THAT(pixelsOf(back().pixels().part({100, 176}, {4, 1})), ElementsAre(0, 5, 10, 15));
}

}  // namespace
}  // namespace tolven
