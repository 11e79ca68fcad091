#pragma once

#include <cstdint>
#include <string_view>

#include "core/global.h"
#include "platform/file_system.h"
#include "platform/pixels.h"
#include "platform/platform.h"

namespace tolven {

class RoomRect;
enum class CursorKind;

/// Who gets the passes of the main loop while a game is being played.
enum class GameMode { RoomPlay, Confirm, ItemWindow, Event, IntroScene, Puzzle, Document };

/// Where the player stands in the cycle that right clicks walk through.
enum class RightClickState { Plain, ItemInHand, FlashlightLit };

enum class EndMovieKind { GameOverAxe, GameOverSauna, Ending, BarrierFalse, GameOverSmoke };

/// The main loop, and what begins, steers and ends a play.
class Game {
public:
    /// How the start ended. The player declines it by holding the Down arrow.
    enum class Start { Failed, Declined, Ready };

    // The main loop (game.cpp).

    /// The logos, then the main loop until the player quits. False when the game cannot start.
    bool run();
    /// All that `run` does before the main loop.
    Start startUp();
    void mainLoop();
    /// Reads the mouse, lets one owner act on it, and draws a frame when one is due.
    void runPass();
    bool isRunning() const { return running_; }
    /// The main loop ends after the current pass.
    void quit();

    /// The tip of the cursor in this pass.
    Point pointerPosition() const { return pointer_; }

    /// For this long nobody gets a pass, though frames are still drawn.
    void startDelay(int milliseconds);
    /// True from the start of a delay until the first pass after it.
    bool delayStarted() const { return play_.delayStarted; }

    void showMenuScreens() { play_.menuScreensActive = true; }
    void hideMenuScreens() { play_.menuScreensActive = false; }
    bool menuScreensActive() const { return play_.menuScreensActive; }

    void setViewerInFront(bool inFront) { play_.viewerInFront = inFront; }
    bool viewerInFront() const { return play_.viewerInFront; }
    bool documentOpen() const { return play_.documentOpen; }

    std::uint32_t playTimeMs() const { return play_.playTimeMs; }
    void setPlayTimeMs(std::uint32_t milliseconds) { play_.playTimeMs = milliseconds; }

    /// Looks for a file on every disc; the first drive that has it becomes the CD drive.
    bool locateCdDrive(std::string_view path);
    const Drive& cdDrive() const { return cdDrive_; }

    // Play modes, the hand and the flashlight (game_modes.cpp).

    GameMode mode() const { return play_.mode; }
    bool inItemWindowMode() const { return play_.mode == GameMode::ItemWindow; }

    void resumeRoomPlay();
    void enterEventMode() { play_.mode = GameMode::Event; }
    void enterItemWindowMode();
    void returnToItemWindow();
    void leaveItemWindow();
    void enterConfirmMode();
    /// `keepChain` lets the hot spot's further reactions go on.
    void leaveConfirmMode(bool keepChain);
    void enterPuzzleMode();
    void leavePuzzleMode();
    /// Six seconds in which the room swims before the hero's eyes.
    void armIntroScene();
    void setDocumentOpen(bool open);
    void closeDocument();

    /// The hot spot that was clicked last; its chain of reactions may run over many passes.
    void setCurrentRect(RoomRect* rect) { play_.currentRect = rect; }
    RoomRect* currentRect() const { return play_.currentRect; }
    void continueCurrentRect();
    void setRectContinuationPending(bool pending) { play_.rectContinuationPending = pending; }
    bool rectContinuationPending() const { return play_.rectContinuationPending; }

    void takeItemInHand() { play_.rightClickState = RightClickState::ItemInHand; }
    void emptyHand() { play_.rightClickState = RightClickState::Plain; }
    bool hasItemInHand() const { return play_.rightClickState == RightClickState::ItemInHand; }

    void setFlashlightUsable(bool usable) { play_.flashlightUsable = usable; }
    void forceFlashlightOff();

    // How a play begins and ends (game_plays.cpp).

    /// Reads the common pictures, the scenario and the database unless an earlier play has. False,
    /// after the player was told, when something is missing; it can be tried again.
    bool loadDataOnce();
    bool isDataNotLoaded() const { return dataNotLoaded_; }
    /// False when the data cannot be loaded.
    bool newGame();
    /// Ends the play, and brings back the one saved in that file. The data must be loaded. False,
    /// with the play untouched, when the file cannot be read.
    bool loadGame(std::string_view saveFileName);
    void closeBagView();
    void endSession();
    /// The title returns in the next pass.
    void playEndMovie(EndMovieKind kind);

    /// A plain countdown bars the system menu, and with it saving.
    void startCountdown(std::uint32_t milliseconds);
    /// A pausable one gives back the time spent in the system menu, and is saved.
    void startPausableCountdown(std::uint32_t milliseconds);
    void stopCountdown();
    void pauseCountdown();
    void resumeCountdown();
    bool countdownRunning() const { return play_.countdownRunning; }
    bool countdownPausable() const { return play_.countdownPausable; }
    bool isPlainCountdownRunning() const { return countdownRunning() && !countdownPausable(); }

private:
    /// What the end of a play wipes.
    struct Play {
        GameMode mode = GameMode::RoomPlay;
        RightClickState rightClickState = RightClickState::Plain;
        RoomRect* currentRect = nullptr;
        bool rectContinuationPending = false;
        bool menuScreensActive = false;
        bool sceneActive = false;
        bool documentOpen = false;
        bool viewerInFront = false;
        bool flashlightUsable = false;
        std::uint32_t playTimeMs = 0;

        bool delayStarted = false;
        std::int64_t delayRemainingMs = 0;
        Tick delayLastTick = 0;

        bool countdownRunning = false;
        bool countdownPausable = false;

        bool introArmed = true;
        bool introFirstPassDone = false;
        Tick introStartTick = 0;
    };

    void countDownDelay();
    bool rightClickCycles() const;
    void handPassToOwner();
    void searchForCd();
    void renderIfDue();
    void stopLayersAndCdAudio();

    void dispatchMode();
    void playRoom();
    void introScene();
    void endIntroScene();
    void cycleRightClick();
    void lightFlashlightIfAllowed();
    void switchMode(GameMode mode, CursorKind cursor);

    void leaveMenuScreensForPlay();
    void playMainHallBgm();
    void returnToTitle();
    void reset() { play_ = {}; }
    void testCountdown();

    Play play_;
    bool running_ = false;
    bool dataNotLoaded_ = true;
    bool cdNotLocated_ = true;
    bool cdAskedFor_ = false;
    bool endMovieDone_ = false;
    Drive cdDrive_;
    Point pointer_;
    Tick lastFrameTick_ = 0;
    Tick countdownStart_ = 0;
    Tick countdownPauseTick_ = 0;
    std::uint32_t countdownMs_ = 0;
};

extern Global<Game> game;

}  // namespace tolven
