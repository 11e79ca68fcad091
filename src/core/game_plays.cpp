/*
 * Begins, restores and ends a play, and runs the countdown that can cut one short. The scenario
 * data is read once and stays for later plays, while endSession wipes the managers' state and
 * play_. An ending does not wipe anything itself: playEndMovie raises endMovieDone_, and runPass
 * then calls returnToTitle. The countdown's times lie outside play_, but the flags that give them
 * meaning lie inside it.
 */
#include "core/game.h"

#include "core/screen.h"
#include "core/services.h"
#include "media/input_devices.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"
#include "platform/code_page.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/menu_screen_manager.h"
#include "ui/message_box_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {
namespace {

constexpr const char* kStartRoom = "H";
constexpr const char* kStartBlock = "h19";

struct EndMovie {
    EndMovieKind kind;
    const char* name;
};

// A kind may have several rows, which play in table order: Ending shows EndingFull and then
// EndingRoll.
constexpr EndMovie kEndMovies[] = {
    {EndMovieKind::GameOverAxe, "gameoveraxe"},   {EndMovieKind::GameOverSauna, "Gameoversauna"},
    {EndMovieKind::Ending, "EndingFull"},         {EndMovieKind::Ending, "EndingRoll"},
    {EndMovieKind::BarrierFalse, "barrierfalse"}, {EndMovieKind::GameOverSmoke, "Gameoversmoke"},
};

const std::string& openingText() {
    return "{나}실례합니다... 아무도 안 계세요?~"
           "넓은 홀에는 희미한 등불만 떨고/있고, 창마다 무거운 커튼이/드리워져 있다.~"
           "{나}대답이 없군. 불은 켜져 있는데.../일단 안을 둘러보자."_cp949;
}

}  // namespace

bool Game::loadDataOnce() {
    if (!dataNotLoaded_) return true;
    if (!resourceLoader->loadCommonDirectories()) return false;
    documentViewer->createDocuments();
    if (!world->loadBaseScenario("tolven.tvd")) return false;
    itemEventDatabase->loadItems("tolven.itm");
    itemEventDatabase->loadEvents("tolven.evt");
    // Lowered only at the end, so a failure above leaves it raised and the next call starts over
    // from the first step.
    dataNotLoaded_ = false;
    return true;
}

bool Game::newGame() {
    if (!loadDataOnce()) {
        screen->endLoading();
        return false;
    }
    world->enterRoom(kStartRoom, kStartBlock);
    playMainHallBgm();
    leaveMenuScreensForPlay();
    screen->endLoading();
    eventRunner->showText(openingText());
    // Frames drawn while the menus were up have added to the play time, so it is set back here.
    play_.playTimeMs = 0;
    return true;
}

bool Game::loadGame(std::string_view saveFileName) {
    // Read in full before endSession, which could not be undone if the file turned out to be
    // unreadable.
    const auto savedGame = world->readSavedGame(saveFileName);
    if (!savedGame) return false;

    endSession();
    // endSession has emptied the viewer, and loadDataOnce does not fill it again once the data is
    // in.
    documentViewer->createDocuments();
    leaveMenuScreensForPlay();
    // Closing the bag resets the screen's flags, which would light a dark block entered before it.
    closeBagView();
    world->loadSavedGame(*savedGame);
    return true;
}

void Game::leaveMenuScreensForPlay() {
    hideMenuScreens();
    // The next time the menus open, they show the system menu and not the title.
    menuScreenManager->setNextState(MenuScreenState::SystemMenu);
    portraitPanel->portrait().resetIdleTimer();
}

void Game::playMainHallBgm() {
    soundManager->playBgm("Smainhall-2", true);
}

void Game::closeBagView() {
    interfaceBar->bagAnimation().reset();
}

void Game::endSession() {
    screen->clear();
    itemWindow->reset();
    heroState->reset();
    heroState->clearAll();
    documentViewer->clearDocuments();
    interfaceBar->reset();
    eventRunner->reset();
    messageBoxManager->hide();
    // Replaces play_ as a whole, and so also drops the delay, the countdown flags and the current
    // hot spot.
    reset();
    cursorManager->reset();
    resumeRoomPlay();
    inputDevices->setClickSuppressed(false);
}

void Game::playEndMovie(EndMovieKind kind) {
    soundManager->stopAllSounds();
    for (const EndMovie& movie : kEndMovies) {
        if (movie.kind == kind) eventRunner->playMovie(movie.name);
    }
    endMovieDone_ = true;
}

void Game::returnToTitle() {
    // Must come before showMenuScreens, because it lowers the flag that call raises.
    endSession();
    showMenuScreens();
    menuScreenManager->setNextState(MenuScreenState::Title);
    // Left raised, this would end the session again on each pass.
    endMovieDone_ = false;
}

void Game::startCountdown(std::uint32_t milliseconds) {
    play_.countdownRunning = true;
    play_.countdownPausable = false;
    countdownMs_ = milliseconds;
    countdownStart_ = now();
    screen->showCountdown();
}

void Game::startPausableCountdown(std::uint32_t milliseconds) {
    startCountdown(milliseconds);
    // Has to follow startCountdown, which clears this flag.
    play_.countdownPausable = true;
}

void Game::stopCountdown() {
    play_.countdownRunning = false;
    screen->hideCountdown();
}

void Game::pauseCountdown() {
    if (play_.countdownPausable) countdownPauseTick_ = now();
}

void Game::resumeCountdown() {
    // Moves the start forward by the length of the pause. Started at 1000, paused at 5000 and
    // resumed at 8000, the start becomes 4000, so 4000 ms have elapsed, just as at the pause.
    if (play_.countdownPausable) countdownStart_ += millisecondsSince(countdownPauseTick_);
}

void Game::testCountdown() {
    // A play that has just ended, as by its ending, must not be lost to the clock as well.
    if (!play_.countdownRunning || endMovieDone_) return;
    const std::uint32_t elapsed = millisecondsSince(countdownStart_);
    screen->setCountdownRemaining(countdownMs_ - elapsed);
    if (elapsed <= countdownMs_) return;
    stopCountdown();
    // stopCountdown leaves the pausable flag alone, so it can still choose the movie here.
    playEndMovie(countdownPausable() ? EndMovieKind::BarrierFalse : EndMovieKind::GameOverSauna);
}

}  // namespace tolven
