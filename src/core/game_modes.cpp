/*
 * Decides who gets a pass during play and moves the game from one mode to another. dispatchMode
 * reads play_.mode, and the enter and leave methods set it together with the cursor that suits it.
 * Separate from the mode, the right-click state moves between a plain hand, an item and the
 * flashlight. Chains of reactions and the intro scene spread over many passes, so their progress
 * is kept in play_.
 */
#include "core/game.h"

#include "core/screen.h"
#include "core/services.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"
#include "platform/code_page.h"
#include "puzzles/puzzle_dispatcher.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"

namespace tolven {
namespace {

constexpr std::uint32_t kIntroSceneMs = 6000;
constexpr std::string_view kIntroSound = "Eenter2";

const std::string& introText() {
    return "{나}방금... 뭐였지? 너무 지쳐서/헛것이 보이는 건가?"_cp949;
}

// The bar and the screen are each told of the light, so changing one alone would make them
// disagree.
void setFlashlightLit(bool lit) {
    interfaceBar->setFlashlightLit(lit);
    screen->setFlashlightLit(lit);
}

}  // namespace

void Game::dispatchMode() {
    switch (play_.mode) {
    case GameMode::RoomPlay: playRoom(); break;
    case GameMode::ItemWindow: itemWindow->update(); break;
    case GameMode::Event: eventRunner->update(); break;
    case GameMode::IntroScene: introScene(); break;
    case GameMode::Puzzle: puzzleDispatcher->update(); break;
    case GameMode::Confirm:  // The bar takes the answer.
    case GameMode::Document: break;
    }
}

void Game::playRoom() {
    inputDevices->setClickSuppressed(false);
    // A chain under way goes before the block, so the room takes no new click until the chain has
    // finished. The bag animation holds the room back in the same way.
    if (play_.rectContinuationPending) continueCurrentRect();
    else if (interfaceBar->bagAnimation().isPlaying()) interfaceBar->update();
    else world->updateCurrentBlock();
}

void Game::continueCurrentRect() {
    // With no hot spot to continue, the flag must fall, or playRoom would come back here on each
    // pass and never reach the room.
    if (play_.currentRect) play_.currentRect->continueProcessing();
    else play_.rectContinuationPending = false;
}

void Game::switchMode(GameMode mode, CursorKind cursor) {
    cursorManager->setKind(cursor);
    play_.mode = mode;
}

// Unlike leaveItemWindow, this also lifts whatever keeps the cursor from being drawn.
void Game::resumeRoomPlay() {
    screen->clearCursorBlockers();
    switchMode(GameMode::RoomPlay, CursorKind::Arrow);
}

void Game::enterItemWindowMode() {
    switchMode(GameMode::ItemWindow, CursorKind::Arrow);
}

void Game::returnToItemWindow() {
    switchMode(GameMode::ItemWindow, CursorKind::Question);
}

void Game::leaveItemWindow() {
    switchMode(GameMode::RoomPlay, CursorKind::Arrow);
}

void Game::enterConfirmMode() {
    switchMode(GameMode::Confirm, CursorKind::Question);
}

void Game::leaveConfirmMode(bool keepChain) {
    switchMode(GameMode::RoomPlay, CursorKind::Arrow);
    // Keeping the chain means leaving the flag as it stands, so playRoom carries on with it if it
    // was pending.
    if (!keepChain) play_.rectContinuationPending = false;
}

void Game::enterPuzzleMode() {
    cursorManager->setSceneMode();
    play_.mode = GameMode::Puzzle;
    // While this is set, handPassToOwner leaves the bar alone and right clicks do not cycle.
    play_.sceneActive = true;
}

void Game::leavePuzzleMode() {
    cursorManager->reset();
    if (hasItemInHand()) emptyHand();  // Or it would stay there unseen, and fit nowhere.
    play_.mode = GameMode::RoomPlay;
    play_.sceneActive = false;
}

void Game::setDocumentOpen(bool open) {
    play_.documentOpen = open;
    // Closing leads to room play, whatever the mode was before the document opened.
    play_.mode = open ? GameMode::Document : GameMode::RoomPlay;
    if (!open) screen->setDocumentOverlay(false);
}

void Game::closeDocument() {
    cursorManager->setKind(CursorKind::Arrow);
    setDocumentOpen(false);
}

void Game::armIntroScene() {
    play_.introArmed = true;
    play_.mode = GameMode::IntroScene;
    soundManager->playSound(Channel::Effects, kIntroSound, true);
}

// Runs over many passes. The first starts the ripple and takes the time, and the first one past
// 6000 ms disarms the scene. The pass after that finds it disarmed and ends it.
void Game::introScene() {
    if (!play_.introArmed) return endIntroScene();
    if (!play_.introFirstPassDone) {
        screen->setRoomRipple(true);
        play_.introStartTick = now();
        play_.introFirstPassDone = true;
    }
    if (millisecondsSince(play_.introStartTick) > kIntroSceneMs) play_.introArmed = false;
}

void Game::endIntroScene() {
    screen->setRoomRipple(false);
    // Lets a later arming start the ripple and the clock afresh.
    play_.introFirstPassDone = false;
    soundManager->stopSound(Channel::Effects, kIntroSound);
    // Clicks made while the room swam must not carry over to the text that follows.
    inputDevices->mouse().clearClicks();
    eventRunner->showText(introText());
}

// With an item to take back and a usable flashlight, the cycle runs from plain to item to light to
// plain. A step that is not possible is passed over: without an item, the first click tries the
// light at once.
void Game::cycleRightClick() {
    switch (play_.rightClickState) {
    case RightClickState::Plain:
        if (itemWindow->retakeHeldItem()) takeItemInHand();
        else lightFlashlightIfAllowed();
        break;
    case RightClickState::ItemInHand:
        heroState->setHandItem(kNoId);
        cursorManager->reset();
        // The state must be plain before the light is tried, because lightFlashlightIfAllowed may
        // refuse and then changes nothing.
        emptyHand();
        lightFlashlightIfAllowed();
        break;
    case RightClickState::FlashlightLit:
        setFlashlightLit(false);
        play_.rightClickState = RightClickState::Plain;
        break;
    }
}

void Game::lightFlashlightIfAllowed() {
    const RoomBlock* block = world->currentBlock();
    // Being usable is not enough: there must be a current block, and that block must allow the
    // light. The null test has to come before the question to the block.
    if (!play_.flashlightUsable || !block || !block->flashlightAllowed()) return;
    cursorManager->reset();
    setFlashlightLit(true);
    screen->setDarkRoom(true);
    play_.rightClickState = RightClickState::FlashlightLit;
}

void Game::forceFlashlightOff() {
    if (play_.flashlightUsable) setFlashlightLit(false);
}

}  // namespace tolven
