/*
 * Runs the whole program on a test machine, from its first device to its exit, and checks the
 * start-up order, failure messages, exit status and running mark. The work of run() hangs on the
 * reading of the mouse, which counts as a pass: there it lets the test act and, in pass 200,
 * closes the window. Faults and missing discs are set before run() and must outlast its restart of
 * the machine.
 */
#include "core/shell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "media/resource_loader.h"
#include "support/test_platform.h"
#include "writers/picture_writer.h"

namespace tolven {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Just enough for the program to reach its title.
GameFolder bareGame() {
    GameFolder folder{{"movies/GARVIC.avi", "film"},
                      {"movies/logo.avi", "film"},
                      {"disc1/movies/Rorazer", "film"}};
    for (const std::string name : {"mouse.dat", "system.dat", "document.dat", "system1.spr"}) {
        folder["Data/" + name] = PictureWriter().bytes();
    }
    return folder;
}

class Shell : public testing::Test {
protected:
    static constexpr int kLastPass = 200;

    /// Runs the program, acting in each pass, and closes it in the last. Answers its exit status.
    int run(const std::function<void()>& eachPass = [] {}) {
        machine.restart();
        machine.clearRecords();
        passes = 0;
        machine.mouse().onRead = [&] {
            // Closing is asked for in pass 200, and two more may follow while the program winds
            // down. The 203rd throws, so a program that ignores the request fails instead of
            // running for ever.
            if (++passes > kLastPass + 2) throw std::runtime_error("the program does not end");
            eachPass();
            if (passes == kLastPass) machine.window().requestClose();
        };
        for (const Key key : keysHeld) machine.window().holdKey(key);
        return runProgram(machine);
    }

    TestPlatform machine{bareGame()};
    std::vector<Key> keysHeld;
    int passes = 0;
};

TEST_F(Shell, StartsTheDevicesInOrderThenShowsTheLogosAndIsMarkedWhileItRuns) {
    EXPECT_EQ(run([&] { EXPECT_EQ(machine.runningMark(), "TolvenRun"); }), 0);

    using enum Call;
    const std::vector<Call> startUp{RegisterClass, CreateWindow,  OpenDisplay,   TakeFullScreen,
                                    SetMode,       CreatePrimary, AdmitSurface,  StartInput,
                                    OpenMouse,     AcquireMouse,  OpenAudio,     TakePriority,
                                    OpenCd,        UseTrackTime,  SetRunningMark};
    std::vector<Call> calls = machine.faults().firstCalls();
    // Only the start-up is compared; whatever is called after the running mark is cut off.
    calls.resize(startUp.size());
    EXPECT_EQ(calls, startUp);

    EXPECT_EQ(machine.window().className(), "TOLVEN_V001");
    EXPECT_EQ(machine.window().title(), "OKTAVELIN_V001");
    EXPECT_TRUE(machine.window().systemCursorHidden());
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("GARVIC.avi", "logo.avi"));
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
    EXPECT_FALSE(machine.window().exists());
    EXPECT_EQ(machine.runningMark(), std::nullopt);
}

TEST_F(Shell, AFailedStartSaysWhichDeviceAndEndsWithStatusOne) {
    const std::pair<Call, std::vector<std::string>> cases[] = {
        {Call::RegisterClass, {}},
        {Call::CreateWindow, {}},
        {Call::OpenDisplay, {"DDERR_GENERIC", "Direct Draw Error"}},
        {Call::TakeFullScreen, {"Direct Draw Error"}},
        {Call::StartInput, {"Direct Input Error"}},
        {Call::OpenMouse, {"Direct Input Error"}},
        {Call::AcquireMouse, {"Direct Input Error"}},
        {Call::OpenAudio, {"Direct Sound Error1"}},
        {Call::TakePriority, {"Direct Sound Error1"}},
    };
    for (const auto& [call, boxes] : cases) {
        // The fault strikes once, so the next case starts with this device working again.
        machine.faults().fail(call, {.times = 1});
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(machine.window().messageBoxTexts(), boxes);
    }
    EXPECT_EQ(machine.faults().count(Call::SetRunningMark), 0u);
}

TEST_F(Shell, GoesOnWithoutCdAudioOrARunningMark) {
    machine.faults().fail(Call::OpenCd);
    machine.faults().fail(Call::SetRunningMark);
    EXPECT_EQ(run(), 0);
    // Status 0 could also come from an early end; the count shows that the program ran until it
    // was closed.
    EXPECT_GE(passes, kLastPass);
    EXPECT_THAT(machine.window().messageBoxes, IsEmpty());
}

TEST_F(Shell, TheDownArrowEndsItBeforeAnythingIsShown) {
    keysHeld = {Key::DownArrow};
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.display().framesPresented(), 0u);
    // One setting of the mark shows that start-up was complete before the key ended the program.
    EXPECT_EQ(machine.faults().count(Call::SetRunningMark), 1u);
    EXPECT_EQ(machine.runningMark(), std::nullopt);
}

TEST_F(Shell, APostedQuitMessageEndsNothing) {
    run([&] { machine.window().post(WindowMessage::Quit); });
    EXPECT_GE(passes, kLastPass);
}

TEST_F(Shell, ClosingDuringAMovieEndsItCleanly) {
    machine.movies().onFrame = [&](int) { machine.window().requestClose(); };
    EXPECT_EQ(run(), 0);
    // The program leaves from within the first film and does not wait for pass 200.
    EXPECT_LE(passes, 1);
    EXPECT_THAT(machine.movies().playedNames(), ElementsAre("GARVIC.avi"));
    EXPECT_EQ(machine.runningMark(), std::nullopt);
}

TEST_F(Shell, ClosingAtTheDiscPromptEndsItCleanly) {
    machine.files().takeOutDisc(1);
    EXPECT_EQ(run(), 0);
    // The prompt must go on reading the mouse while it waits, or the passes would not reach the
    // closing.
    EXPECT_GE(passes, kLastPass);
    EXPECT_EQ(machine.runningMark(), std::nullopt);
}

TEST_F(Shell, ClosingWhileARoomWaitsForItsDiscEndsItCleanly) {
    constexpr int kPassOfTheJump = 10;
    bool roomFound = true;
    const auto jump = [&] {
        // The call is made inside a mouse read and waits there for the disc, so its own reads come
        // back into this function with higher counts. Equality keeps it to one jump, and the
        // closing in pass 200 makes it give up. The flag starts as true so that only the call can
        // have cleared it.
        if (passes == kPassOfTheJump) roomFound = resourceLoader->loadRoomDirectories("cellar");
    };
    EXPECT_EQ(run(jump), 0);
    EXPECT_FALSE(roomFound);
    EXPECT_GE(passes, kLastPass);
    EXPECT_EQ(machine.runningMark(), std::nullopt);
}

}  // namespace
}  // namespace tolven
