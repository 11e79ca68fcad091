/*
 * Plays the game on a test platform from a string of one-character moves. A run goes in a fixed
 * order: files are replaced, then a new game is started or the first slot loaded, then the moves
 * are played, and then the game may be saved. The game itself is reached through globals such as
 * world and game. A hook on the mouse counts reads during a move, so that a prompt that keeps
 * waiting for a click is cancelled and the run goes on.
 */
#include "fuzz/fuzz_play.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/game.h"
#include "fuzz/fuzz_house.h"
#include "fuzz/fuzzer.h"
#include "media/input_devices.h"
#include "media/resource_loader.h"
#include "scenario/world.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

// Later moves are ignored, which bounds the time of a run. The longest tour has 17 moves, so none
// is cut short.
constexpr std::size_t kMostMoves = 24;
constexpr std::uint32_t kPassMs = 60;
constexpr std::uint32_t kLongWaitMs = 70'000;
constexpr int kPassesOfAWait = 4;
/// A move that reads the mouse more often than this is held up by the disc prompt.
constexpr int kMostReadsInAMove = 16;

constexpr Point kCancelFirstDisc{540, 280};
constexpr Point kCancelSecondDisc{240, 280};

struct Button {
    char key;
    Point place;
};

// A key here must not be a small letter, '!' or '.', because those are taken before this table is
// searched.
constexpr Button kButtons[] = {
    {'Y', place::kTakeYes},
    {'N', place::kTakeNo},
    {'B', place::kBag},
    {'U', place::kUse},
    {'V', place::kView},
    {'X', place::kDrop},
    {'C', place::kCombine},
    {'>', place::kNextItem},
    {'J', place::kBagYes},
    {'M', place::kSystemMenu},
    {'S', place::kSave},
    {'L', place::kLoad},
    {'1', place::slot(1)},
    {'K', place::kBackToGame},
    {'Z', place::kQuitToTitle},
    {'0', place::kNewGame},
    {'F', place::kPortrait},
    {'D', place::kDocuments},
    // The four kinds of document, and the two ways to turn a page.
    {'P', {150, 190}},
    {'Q', {450, 190}},
    {'R', {320, 310}},
    {'T', {305, 75}},
    {')', {610, 250}},
    {'(', {25, 250}},
};

std::optional<Point> placeOf(char key) {
    if (key >= 'a' && key <= 'z') return Player::middleOf(cell(key));
    const auto* button = std::ranges::find(kButtons, key, &Button::key);
    return button != std::end(kButtons) ? std::optional(button->place) : std::nullopt;
}

}  // namespace

// Splits at the first line break: "a.\nxyz" gives the moves "a." and the file "xyz". Without a
// break everything is moves, and the clamp to the input's size leaves the file empty. Both parts
// are views, so the input must outlive them.
PlayInput PlayInput::parse(std::string_view input) {
    const std::string_view moves = input.substr(0, input.find('\n'));
    return {moves, input.substr(std::min(moves.size() + 1, input.size()))};
}

std::string PlayInput::bytes() const {
    return std::string(moves).append("\n").append(file);
}

FuzzPlay::FuzzPlay() : machine_(fuzzHouse()) {
    machine_.movies().frameCount = 0;
    // The hook holds this, so the object must stay where it was constructed.
    machine_.mouse().onRead = [this] {
        if (++readsInMove_ > kMostReadsInAMove) cancelDiscPrompt();
    };
}

void FuzzPlay::replaceFile(std::string_view path, std::string bytes) {
    machine_.files().put(path, std::move(bytes));
}

void FuzzPlay::startNewGame() {
    require(player_.launch(), "the title comes up");
    player_.click(place::kNewGame);
    player_.passes();
    messageBoxManager->hide();  // The opening text takes longer to read than a whole tour.
    player_.passes();
}

void FuzzPlay::loadFirstSlot() {
    require(player_.launch(), "the title comes up");
    player_.click(place::kLoadFromTitle);
    // The pace of kPassMs for each read is set only in play(), so the clock is moved on by hand
    // between these two clicks.
    machine_.clock().advance(kPassMs);
    player_.click(place::slot(1));
}

void FuzzPlay::play(std::string_view moves) {
    machine_.mouse().millisecondsPerRead = kPassMs;
    char previous = 0;
    for (const char key : moves.substr(0, kMostMoves)) {
        readsInMove_ = 0;
        // The exchange yields the key before this one and stores the current one. In "z~r" the 'r'
        // sees '~' and only points; '~' itself matches no move and does nothing.
        move(key, std::exchange(previous, key) != '~');
    }
}

// 'w' is taken as a wait before placeOf() is asked, so the cell 'w' cannot be clicked. A key
// without a place is skipped.
void FuzzPlay::move(char key, bool clicks) {
    if (key == '!') {
        player_.rightClick();
    } else if (key == '.' || key == 'w') {
        if (key == 'w') machine_.clock().advance(kLongWaitMs);
        player_.passes(kPassesOfAWait);
    } else if (const auto place = placeOf(key)) {
        player_.pointAt(*place);
        if (clicks) player_.click();
    }
}

// Runs from within a mouse read, on the 17th of a move and on each one after it. The mouse moves
// by differences: from (300, 200) the first button needs (240, 80). Without a current room the
// first disc is assumed.
void FuzzPlay::cancelDiscPrompt() {
    const Room* room = world->currentRoom();
    const bool secondDisc = room && ResourceLoader::isDiscTwoRoom(room->name());
    const Point cancel = secondDisc ? kCancelSecondDisc : kCancelFirstDisc;
    machine_.mouse().move(cancel - inputDevices->mousePosition());
    machine_.mouse().click();
}

// Reading the file back at once turns a save that cannot be loaded into a broken promise. The slot
// is none of those that the save fuzzer fills.
std::optional<std::string> FuzzPlay::save() {
    constexpr std::string_view kFile = "savedata3.dat";
    if (!game->isRunning() || game->menuScreensActive()) return std::nullopt;
    if (!world->saveState(kFile)) return std::nullopt;
    auto saved = world->readSavedGame(kFile);
    require(saved.has_value(), "a game that was saved can be loaded");
    return std::move(saved->text);
}

}  // namespace tolven
