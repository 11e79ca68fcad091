/*
 * Works the real window from outside, with keys, clicks and signals, and checks what the program
 * sees of them through Window and Mouse. Such input arrives some time after it was sent, so checks
 * for it poll, and nextClick() also adds up the motion on the way. The screen has to exist before
 * input can be sent to it, and messages left from the start are taken away where a test wants to
 * see only later ones.
 */
#include "platform/window.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>

#include "platform/code_page.h"
#include "platform/desktop/desktop_fixture.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/mouse.h"
#include "support/desktop/box_watch.h"
#include "support/desktop/wait_until.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DesktopWindowTest : public DesktopFixture {
protected:
    Window& window() { return desktop_->window(); }

    std::vector<WindowMessage> takeMessages() {
        std::vector<WindowMessage> messages;
        while (const auto message = window().takeMessage()) messages.push_back(*message);
        return messages;
    }

    /// Reads the mouse up to its next click, and tells the button and where the pointer then is.
    std::string nextClick() {
        std::string button;
        const bool clicked = waitUntil([&] {
            MouseState state;
            desktop_->mouse().read(state);
            pointer_ = pointer_ + state.motion;
            if (state.leftDown || state.rightDown) button = state.leftDown ? "left" : "right";
            // Ends only once the button is up again, so the next call cannot take the same press
            // for a second click.
            return !button.empty() && !state.leftDown && !state.rightDown;
        });
        if (!clicked) return "none";
        return button + ' ' + std::to_string(pointer_.x) + ',' + std::to_string(pointer_.y);
    }

    // The sum of all motion read so far, kept from one click to the next. It is not bounded by the
    // screen and may be negative.
    Point pointer_;
};

TEST_F(DesktopWindowTest, CoversTheScreenUnderItsClassAndTitleUntilItIsDestroyed) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    EXPECT_THAT(screen_->xdotool({"search", "--onlyvisible", "--class", "TEST_CLASS",
                                  "getwindowname", "getwindowgeometry"}),
                testing::AllOf(HasSubstr("TEST_TITLE"), HasSubstr(" 0,0"), HasSubstr("640x480")));

    window().destroy();
    // Destroying twice must do nothing more: the list below has a single Destroy.
    window().destroy();
    EXPECT_THAT(takeMessages(), ElementsAre(WindowMessage::Create, WindowMessage::SetCursor,
                                            WindowMessage::Destroy));
    // The program closed the window itself, which is not a request from outside.
    EXPECT_FALSE(window().closeRequested());
}

TEST_F(DesktopWindowTest, WithoutADisplayItDoesNotStartAndSaysWhy) {
    // SDL's offscreen driver starts without any screen, so a working driver alone must not pass
    // for a display.
    applyEnvironment({{"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_FALSE(window().registerClass("TEST_CLASS"));
    EXPECT_THAT(desktop_->failureReason(), HasSubstr("no display"));
}

TEST_F(DesktopWindowTest, ASignalToEndIsSeenWithoutTakingMessages) {
    // A process may inherit SIGINT as ignored, for example when started in the background. The
    // default is restored before the platform is made anew.
    std::signal(SIGINT, SIG_DFL);
    for (const int signal : {SIGTERM, SIGINT}) {
        // The old platform must be gone before the next is made; a plain assignment would have
        // both alive for a moment.
        desktop_.reset();
        desktop_ = makeDesktopPlatform();
        ASSERT_NO_FATAL_FAILURE(startPicture());
        takeMessages();

        std::raise(signal);
        // Polls without taking a message, so the request must be noticed by closeRequested()
        // itself.
        EXPECT_TRUE(waitUntil([&] { return window().closeRequested(); }));
        EXPECT_THAT(takeMessages(), ElementsAre(WindowMessage::Close));
        // The box is asked for after the signal and no one is there to dismiss it, so it has to
        // return by itself.
        EXPECT_TRUE(returnsInTime([&] {
            window().showMessageBox({.text = "Nobody waits for this", .detail = ""});
        })) << "a message box kept the program from ending";
    }
}

TEST_F(DesktopWindowTest, AKeyHeldSinceBeforeTheStartIsDownAtOnce) {
    // The screen comes first so that the key is down before there is a window. openWindow() then
    // uses this same screen.
    useScreen();
    screen_->xdotool({"keydown", "Down"});
    ASSERT_NO_FATAL_FAILURE(startPicture());
    window().takeMessage();
    EXPECT_TRUE(window().takeKeyDown(Key::DownArrow));
    EXPECT_FALSE(window().takeKeyDown(Key::Escape));

    screen_->xdotool({"keyup", "Down"});
    EXPECT_TRUE(waitUntil([&] { return !window().takeKeyDown(Key::DownArrow); }));
}

TEST_F(DesktopWindowTest, ATapOnEscapeCountsBetweenTwoFramesButNotFromEarlierPlay) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    // The key is pressed and released at once, so it may already be up when the program looks, and
    // must still count.
    screen_->xdotool({"key", "Escape"});
    EXPECT_TRUE(waitUntil([&] { return window().takeKeyDown(Key::Escape); }));

    // The click is sent after the tap, so once it has been read the tap has arrived too. The check
    // below then needs no waiting for something that should not happen.
    screen_->xdotool({"key", "Escape", "click", "1"});
    ASSERT_EQ(nextClick(), "left 0,0");
    // Taking a message starts a new frame, and the tap from before it must be forgotten.
    window().takeMessage();
    EXPECT_FALSE(window().takeKeyDown(Key::Escape));
}

TEST_F(DesktopWindowTest, ClicksBetweenTwoReadsAllArriveWhereTheyWereMade) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    // Motion is relative: 30 - 500 - 500 = -970 across and -20 + 7 + 3 = -10 down.
    screen_->moveMouse({30, -20});
    screen_->clickLeft();
    screen_->moveMouse({-500, 7});
    screen_->moveMouse({-500, 3});
    screen_->clickRight();
    // A second click at the same spot, which must not be merged with the first.
    screen_->clickRight();

    EXPECT_EQ(nextClick(), "left 30,-20");
    EXPECT_EQ(nextClick(), "right -970,-10");
    EXPECT_EQ(nextClick(), "right -970,-10");
}

TEST_F(DesktopWindowTest, MouseReadsSetThePace) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    const Tick start = desktop_->now();
    MouseState state;
    // 101 reads have 100 gaps between them, and each gap must last at least 1 ms on average.
    for (int i = 0; i <= 100; ++i) desktop_->mouse().read(state);
    EXPECT_GE(desktop_->now() - start, 100U);
}

TEST_F(DesktopWindowTest, AMessageBoxIsLoggedWaitsForReturnAndGivesTheMouseBack) {
    ASSERT_NO_FATAL_FAILURE(startPicture());
    // Nobody reads this click before the box opens, and it must not turn up after it: the last
    // check expects the right button.
    screen_->clickLeft();
    testing::internal::CaptureStderr();
    // showMessageBox() waits for an answer, so the key press has to come from another thread.
    auto player = std::async(std::launch::async, [&] { screen_->dismissMessageBox(); });
    const bool closed = returnsInTime([&] {
        window().showMessageBox({.text = "File error", .detail = "Data\\가방\n.spr"_cp949});
    });
    // The log is in UTF-8, and the line break within the detail becomes a question mark, so each
    // box takes one line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("tolven: File error: Data\\가방?.spr\n"));
    // Stops before get(), which waits for the other thread.
    ASSERT_TRUE(closed) << "the message box was still there after a minute";
    player.get();

    screen_->moveMouse({12, 5});
    screen_->clickRight();
    EXPECT_EQ(nextClick(), "right 12,5");
}

}  // namespace
}  // namespace tolven
