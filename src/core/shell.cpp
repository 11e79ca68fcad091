/*
 * Takes the program from start to exit status: managers first, then window, then devices, then the
 * game's main loop. Any failure before the loop ends the run with a failing status. While the game
 * runs, messages are taken one at a time by `pumpMessages` and handed to `windowProc`.
 */
#include "core/shell.h"

#include <cstdlib>
#include <string_view>

#include "core/game.h"
#include "core/managers.h"
#include "core/services.h"
#include "media/cd_audio.h"
#include "media/display_device.h"
#include "media/input_devices.h"
#include "media/movie_player.h"
#include "media/rect.h"
#include "media/sound_device.h"

namespace tolven {
namespace {

constexpr std::string_view kWindowClass = "TOLVEN_V001";
constexpr std::string_view kWindowTitle = "OKTAVELIN_V001";
constexpr std::string_view kRunningMark = "TolvenRun";
constexpr int kBitsPerPixel = 16;

bool registerWindowClass() {
    return platform->window().registerClass(kWindowClass);
}

bool createMainWindow() {
    return platform->window().create(kWindowTitle);
}

bool failToStart(std::string_view text) {
    showFailure(text, platform->failureReason());
    return false;
}

// The display, input and sound devices must all start, and the first that fails ends the sequence.
// The CD player and the movie player give no result here, so neither can keep the game from
// starting.
bool initMedia() {
    if (displayDevice->create(kScreenSize, kBitsPerPixel) != DrawResult::Ok) {
        return failToStart("Direct Draw Error");
    }
    if (inputDevices->init() != InputResult::Ok) return failToStart("Direct Input Error");
    if (!soundDevice->create()) return failToStart("Direct Sound Error1");
    cdAudio->open();
    moviePlayer->attach();
    return true;
}

/// A quit message ends nothing: the game only ever ends through its main loop.
void windowProc(WindowMessage message) {
    // Close destroys the window, Destroy posts Quit, and Quit falls to the default case.
    Window& window = platform->window();
    switch (message) {
    case WindowMessage::SetCursor: window.hideSystemCursor(); break;
    case WindowMessage::Close: window.destroy(); break;
    case WindowMessage::Destroy: window.post(WindowMessage::Quit); break;
    default: break;
    }
}

}  // namespace

int runProgram(Platform& machine) {
    // A local, so the managers outlive the main loop and go only when this function returns.
    const Managers managers(machine);
    if (!openWindowAndMedia()) return EXIT_FAILURE;

    // Set only once window and devices are open, and taken away whether `run` succeeds or not.
    machine.setRunningMark(kRunningMark);
    const bool ran = game->run();
    machine.removeRunningMark();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool openWindowAndMedia() {
    if (registerWindowClass() && createMainWindow()) return initMedia();
    // Reached only when the window failed; `initMedia` returns its own result above and reports
    // through `failToStart`.
    platform->log("cannot open the window: " + platform->failureReason());
    return false;
}

void pumpMessages() {
    if (const auto message = platform->window().takeMessage()) windowProc(*message);
}

bool keyState(Key key) {
    return platform->window().takeKeyDown(key);
}

}  // namespace tolven
