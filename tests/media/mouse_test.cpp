/*
 * Checks what the game sees of the mouse when it polls: position, held buttons and clicks. Tests
 * feed motions and presses to the test mouse, then poll the input devices to let them take these
 * in. The letters that polls() strings together let one line state how a click develops over time.
 */
#include <climits>

#include "media/input_devices.h"
#include "media/media_fixture.h"

namespace tolven {
namespace {

class Pointer : public StartedMedia {
protected:
    Point moveBy(Point motion) {
        mouse.move(motion);
        return inputDevices->pollPointer();
    }

    /// A letter for each poll: 'L' or 'R' for a click, 'l' or 'r' for a held button, else '.'.
    static std::string polls(int count) {
        std::string seen;
        while (std::ssize(seen) < count) {
            inputDevices->pollPointer();
            if (inputDevices->leftClicked()) seen += 'L';
            else if (inputDevices->rightClicked()) seen += 'R';
            else if (inputDevices->leftHeld()) seen += 'l';
            else seen += inputDevices->rightHeld() ? 'r' : '.';
        }
        return seen;
    }

    TestMouse& mouse = machine.mouse();
};

TEST_F(Pointer, StartsInTheMiddleAndStaysOnTheScreen) {
    // Polled points lie (11, 7) from mousePosition(), which is kept between (0, 0) and (608, 448):
    // the start is its middle, (304, 224), and the far corner is polled as (619, 455).
    EXPECT_EQ(moveBy({}), (Point{315, 231}));
    EXPECT_EQ(moveBy({INT_MAX, -1000}), (Point{619, 7}));
    EXPECT_EQ(moveBy({-1000, INT_MAX}), (Point{11, 455}));

    // A set position may lie off the screen; the next poll brings it back.
    inputDevices->mouse().setPosition({700, 500});
    EXPECT_EQ(inputDevices->mousePosition(), (Point{700, 500}));
    moveBy({});
    EXPECT_EQ(inputDevices->mousePosition(), (Point{608, 448}));
}

TEST_F(Pointer, AClickIsTheReleaseAndLastsOnePoll) {
    mouse.press();
    EXPECT_EQ(polls(3), "lll");
    mouse.release();
    EXPECT_EQ(polls(2), "L.");
    EXPECT_FALSE(inputDevices->takeLeftClick());
    mouse.click(MouseButton::Right);
    EXPECT_EQ(polls(3), "rR.");
}

TEST_F(Pointer, ASuppressedLeftClickWaitsUntilItIsTakenOnce) {
    mouse.click();
    EXPECT_EQ(polls(1), "l");
    inputDevices->setClickSuppressed(true);
    EXPECT_FALSE(inputDevices->takeLeftClick());
    // The release falls in these polls but shows only through takeLeftClick(); right clicks are
    // not held back.
    EXPECT_EQ(polls(3), "...");
    mouse.click(MouseButton::Right);
    EXPECT_EQ(polls(2), "rR");

    EXPECT_TRUE(inputDevices->takeLeftClick());
    EXPECT_FALSE(inputDevices->takeLeftClick());
    polls(1);
    EXPECT_FALSE(inputDevices->takeLeftClick());
}

TEST_F(Pointer, ClearingDropsAClickWhetherSeenComingOrWaiting) {
    mouse.click();
    polls(2);
    inputDevices->mouse().clearClicks();
    EXPECT_FALSE(inputDevices->leftClicked());

    mouse.click(MouseButton::Right);
    polls(1);
    // The release is still to come here, and must pass without counting as a click.
    inputDevices->mouse().clearClicks();
    EXPECT_EQ(polls(1), ".");

    inputDevices->setClickSuppressed(true);
    mouse.click();
    polls(2);
    inputDevices->mouse().clearClicks();
    EXPECT_FALSE(inputDevices->takeLeftClick());
}

TEST_F(Pointer, AFailedReadChangesNothingAndALostMouseIsTakenBack) {
    mouse.click();
    polls(1);
    machine.faults().fail(Call::ReadMouse, {.times = 1});
    mouse.loseInput();
    // The failed read and the lost input each cost a poll that repeats 'l', so the release comes
    // third.
    EXPECT_EQ(polls(4), "llL.");
}

}  // namespace
}  // namespace tolven
