/*
 * Carries the program from its start to its end. startUp loads what the first screens need and
 * plays the logos, then mainLoop repeats runPass until running_ falls. A pass reads the pointer,
 * either counts down a delay or gives one owner its turn, and then tests the countdown and draws
 * if a frame is due. What belongs to one play sits in play_, while running_, the frame tick and
 * the CD flags outlive it.
 */
#include "core/game.h"

#include <algorithm>
#include <utility>

#include "core/screen.h"
#include "core/services.h"
#include "core/shell.h"
#include "media/cd_audio.h"
#include "media/input_devices.h"
#include "media/movie_player.h"
#include "media/resource_loader.h"
#include "rooms/event_runner.h"
#include "ui/cursor_manager.h"
#include "ui/disc_prompt.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/menu_screen_manager.h"

namespace tolven {

Global<Game> game;

namespace {

constexpr std::uint32_t kFrameIntervalMs = 50;
constexpr std::string_view kLogoMovies[] = {"GARVIC.avi", "logo.avi"};
constexpr std::string_view kFirstDiscMark = "movies\\Rorazer";

}  // namespace

bool Game::run() {
    const Start start = startUp();
    // A declined start skips the loop but still returns true, since only Failed counts as an
    // error.
    if (start == Start::Ready) mainLoop();
    return start != Start::Failed;
}

Game::Start Game::startUp() {
    pumpMessages();
    if (keyState(Key::DownArrow)) return Start::Declined;  // The loop never begins.

    if (!resourceLoader->loadSystemResources()) return Start::Failed;
    documentViewer->createChooserButtons();
    // Without its pictures the disc prompt would still come up whenever a disc is missing, but
    // unseen, and the player could not answer it. So its file ends the start too.
    if (!resourceLoader->loadDiscPromptImages()) return Start::Failed;
    discPrompt->build();

    for (const std::string_view logo : kLogoMovies) moviePlayer->play(logo, Drive::gameFolder());

    showMenuScreens();
    cursorManager->setKind(CursorKind::Arrow);
    running_ = true;
    // The frame clock starts after the logos, so their running time is not added to the play time
    // by the first frame.
    lastFrameTick_ = now();
    return Start::Ready;
}

void Game::mainLoop() {
    while (running_) runPass();
}

void Game::runPass() {
    pumpMessages();
    if (platform->window().closeRequested()) return quit();
    pointer_ = inputDevices->pollPointer();
    // The play is torn down here, between two passes, and not while the owner that ended it is
    // still at work.
    if (endMovieDone_) returnToTitle();

    if (play_.delayRemainingMs > 0) {
        countDownDelay();
    } else {
        if (rightClickCycles()) cycleRightClick();
        // Cleared before the owner acts, so that a delay the owner starts in this pass keeps its
        // flag.
        play_.delayStarted = false;
        handPassToOwner();
    }
    // The owner may have quit during its turn, and then neither the clock nor the picture may go
    // on.
    if (!running_) return;
    testCountdown();
    renderIfDue();
}

void Game::quit() {
    stopLayersAndCdAudio();
    platform->window().post(WindowMessage::Close);
    // The loop pumps no more after this, so the posted Close has to be taken up here.
    pumpMessages();
    running_ = false;
}

void Game::startDelay(int milliseconds) {
    if (milliseconds != 0) screen->setDelayActive();
    else screen->clearDelayActive();
    play_.delayRemainingMs = milliseconds;
    play_.delayLastTick = now();
    play_.delayStarted = true;
}

bool Game::locateCdDrive(std::string_view path) {
    FileSystem& files = platform->files();
    const std::vector<Drive> drives = files.discDrives();
    const auto holdsPath = [&](const Drive& drive) { return files.open(drive, path) != nullptr; };
    const auto found = std::ranges::find_if(drives, holdsPath);
    // On failure cdDrive_ keeps the drive it had.
    if (found == drives.end()) return false;
    cdDrive_ = *found;
    return true;
}

void Game::countDownDelay() {
    const Tick tick = now();
    // The rest may fall below zero: with 30 ms left and 50 ms gone it becomes -20, and the next
    // pass goes to an owner again.
    play_.delayRemainingMs -= tick - play_.delayLastTick;
    play_.delayLastTick = tick;

    // A delay drops the other modes back to room play. A puzzle keeps its mode, and so does an
    // event whose runner is itself waiting on this delay.
    const bool stepWaits = play_.mode == GameMode::Event && eventRunner->ownsDelay();
    if (play_.mode != GameMode::Puzzle && !stepWaits) play_.mode = GameMode::RoomPlay;
}

bool Game::rightClickCycles() const {
    return inputDevices->rightClicked() && play_.mode == GameMode::RoomPlay &&
           !play_.documentOpen && !play_.viewerInFront && !play_.menuScreensActive &&
           !play_.sceneActive;
}

void Game::handPassToOwner() {
    if (play_.documentOpen || play_.viewerInFront) {
        if (!documentViewer->update()) closeDocument();
    } else if (!play_.menuScreensActive) {
        dispatchMode();
        // Asked after the mode has run, because that turn may have begun or ended a scene.
        if (!play_.sceneActive) interfaceBar->update();
    } else if (cdNotLocated_) {
        // cdNotLocated_ starts out true, so the menus get no turn until a search has succeeded.
        searchForCd();
    } else if (!menuScreenManager->run()) {
        running_ = false;
    }
}

void Game::searchForCd() {
    cdNotLocated_ = !locateCdDrive(kFirstDiscMark);
    screen->setDiscPromptShown(cdNotLocated_);
    if (!cdNotLocated_) return;
    // The exchange lets the log line through on the first failed search alone, though the search
    // is repeated on later passes.
    if (!std::exchange(cdAskedFor_, true)) logBadFile(kFirstDiscMark, "on no disc; waiting for it");
    discPrompt->show(false);
    if (discPrompt->poll() == DiscAnswer::Cancel) quit();
}

void Game::renderIfDue() {
    const Tick tick = now();
    const std::uint32_t elapsed = tick - lastFrameTick_;
    // With an interval of 50 ms, a pass at 50 draws nothing and one at 51 draws and adds 51 to the
    // play time. Leaving early keeps lastFrameTick_, so the time is carried over and not lost.
    if (elapsed <= kFrameIntervalMs) return;
    screen->render();
    play_.playTimeMs += elapsed;
    lastFrameTick_ = tick;
}

void Game::stopLayersAndCdAudio() {
    screen->clear();
    cdAudio->stop();
}

}  // namespace tolven
