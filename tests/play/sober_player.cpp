/*
 * Works a game back to its free room by moving the pointer and clicking. recover() repeats one
 * small step at a time, through backOut() in the game or leaveMenus() in the menus, parks the
 * pointer, lets the game draw and looks again with roomIsFree(), since leaving one thing may
 * uncover another. In places where a player would need the cursor, expectCursor() first checks on
 * the screen itself that it shows. A state that yields no way out ends in an exception.
 */
#include "play/sober_player.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/screen.h"
#include "media/input_devices.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

// Measured on the machine's own clock, so a slow test run does not use it up.
constexpr std::uint64_t kPatienceMs = 60'000;
constexpr std::uint32_t kTimeToRecoverMs = 15'000;
constexpr int kCursorSize = 32;

constexpr std::pair<std::string_view, PuzzleKind> kPuzzleBlocks[] = {
    {"C055", PuzzleKind::WineRack},    {"boil001", PuzzleKind::Temperature},
    {"Puzzlefront", PuzzleKind::Doll}, {"boil009", PuzzleKind::KeyBlocks},
    {"Pray09", PuzzleKind::Candles},   {"Exr0012", PuzzleKind::Keypad},
};

}  // namespace

bool SoberPlayer::recover() {
    player_.passes(2);  // A play that has just ended gives way to the title.
    // With so little time left the countdown could run out midway, so it is sat out first.
    if (givesUpWithin(kTimeToRecoverMs)) return false;

    const std::uint64_t end = machine_.clock().elapsed() + kPatienceMs;
    while (!roomIsFree()) {
        if (machine_.clock().elapsed() > end || !game->isRunning()) {
            throw std::runtime_error("no way out of mode " +
                                     std::to_string(static_cast<int>(game->mode())) + " in " +
                                     player_.block());
        }
        if (!game->menuScreensActive()) backOut();
        else if (!leaveMenus()) return false;
        // roomIsFree() wants the pointer here, so this must follow whatever click was made.
        player_.pointAt(place::kNowhere);
        player_.frames();
    }
    expectCursor("the room");
    return true;
}

bool SoberPlayer::recoverAndVisitMenu() {
    if (!recover()) return false;
    if (game->isPlainCountdownRunning()) return true;
    player_.openSystemMenu();
    return recover();
}

bool SoberPlayer::givesUpWithin(std::uint32_t milliseconds) {
    // The limit itself does not count: of 15,000 ms asked for, 14,999 left is sat out and 15,000
    // is not.
    if (!game->countdownRunning() || screen->countdownRemaining() >= milliseconds) return false;
    machine_.clock().advance(milliseconds);
    player_.passes(2);
    return game->menuScreensActive();
}

bool SoberPlayer::roomIsFree() const {
    const BagAnimation& bag = interfaceBar->bagAnimation();
    return !game->menuScreensActive() && !documentsAreOpen() &&
           game->mode() == GameMode::RoomPlay && !game->rectContinuationPending() &&
           !game->delayStarted() && !game->hasItemInHand() && !cursorManager->isHolding() &&
           !bag.isOpen() && !bag.isPlaying() && !messageBoxManager->showsDialogue() &&
           game->pointerPosition() == place::kNowhere;
}

bool SoberPlayer::documentsAreOpen() {
    return game->documentOpen() || game->viewerInFront();
}

bool SoberPlayer::leaveMenus() {
    player_.rightClick();
    if (!game->menuScreensActive()) return true;  // A new game had just been chosen.
    expectCursor("the menus");
    // The title has no game to go back to, so menus that still stand after this click mean the
    // title.
    player_.click(place::kBackToGame);
    return !game->menuScreensActive();
}

void SoberPlayer::backOut() {
    if (game->delayStarted()) return;  // Until it ends, nobody gets a pass.
    if (documentsAreOpen()) {          // They take the clicks, whatever the mode says.
        // Opened in the pass in which a delay began, they outlast the delay in room play, and the
        // cursor that it hid stays hidden until they close.
        if (game->mode() == GameMode::Document) expectCursor("the documents");
        player_.rightClick();
        return;
    }
    if (messageBoxManager->showsDialogue()) {
        player_.click(place::kNowhere);
        return;
    }
    // Reached only when no delay, document or dialogue is in front, as each of those would take or
    // ignore the click meant for the mode.
    switch (game->mode()) {
    case GameMode::RoomPlay:
        if (game->hasItemInHand() != cursorManager->isHolding()) {
            throw std::runtime_error("the cursor lies about the hand in " + player_.block());
        }
        if (game->hasItemInHand()) player_.rightClick();
        break;
    case GameMode::Confirm:
        expectCursor("the question");
        player_.click(place::kTakeNo);
        break;
    case GameMode::ItemWindow:
        expectCursor("the bag");
        player_.click(place::kBagNo);
        player_.rightClick();
        break;
    case GameMode::Puzzle: leaveScene(); break;
    case GameMode::Document:  // Never without the documents.
    case GameMode::Event:
    case GameMode::IntroScene: break;
    }
}

/// An action scene ends by itself, one way or the other.
void SoberPlayer::leaveScene() {
    // A block that is not in the table falls through without a click, and recover() lets time pass
    // until the scene is over.
    for (const auto& [block, puzzle] : kPuzzleBlocks) {
        if (player_.block() != block) continue;
        expectCursor("the puzzle");
        if (game->mode() != GameMode::Puzzle) return;  // It had just been solved.
        player_.rightClick();
        if (puzzle == PuzzleKind::Keypad) player_.click(place::kKeypadEnter);
        player_.click(place::wayOut(puzzle));
        return;
    }
}

/// A quiet patch of the screen must look different with the pointer on it.
void SoberPlayer::expectCursor(std::string_view where) {
    const auto patchWithPointerAt = [this](Point tip) {
        player_.pointAt(tip);
        player_.frames();
        const ConstPixelView patch = machine_.display().frame().part(
            place::kNowhere - kCursorHotSpot, {kCursorSize, kCursorSize});
        std::vector<Pixel> pixels;
        for (int y = 0; y < patch.height; ++y) {
            pixels.insert(pixels.end(), patch.row(y), patch.row(y) + patch.width);
        }
        return pixels;
    };
    const GameMode mode = game->mode();
    // 64 pixels to the right, so the cursor's square of 32 keeps clear of the patch.
    const auto without = patchWithPointerAt(place::kNowhere + Point{2 * kCursorSize, 0});
    // The call moves the pointer and runs a frame before the mode is compared, so a screen that
    // changed meanwhile is not taken for a missing cursor. It also leaves the pointer at kNowhere,
    // as roomIsFree() needs.
    if (patchWithPointerAt(place::kNowhere) == without && game->mode() == mode) {
        throw std::runtime_error("no cursor in " + std::string(where) + " in " + player_.block());
    }
}

}  // namespace tolven
