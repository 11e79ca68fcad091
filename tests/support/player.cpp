/*
 * Turns the wishes of a test into mouse moves and clicks on the test machine, then runs passes so
 * that the game reacts to them. Waiting means running passes until a condition holds, and a wait
 * that lasts too long on the machine's clock ends in an exception. launch() has to come first,
 * because it creates the managers that the other methods reach through globals such as `game`.
 * Larger actions are chains of smaller ones and rely on the screen that the step before has left.
 */
#include "support/player.h"

#include <stdexcept>

#include "core/game.h"
#include "core/shell.h"
#include "media/input_devices.h"
#include "platform/code_page.h"
#include "scenario/world.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

constexpr std::uint64_t kPatienceMs = 60'000;
constexpr int kMostPages = 100;
constexpr int kClockFontHeight = 25;

[[noreturn]] void giveUp(std::string_view what) {
    throw std::runtime_error(std::string("the player waited in vain for ").append(what));
}

// An empty word adds no space either, so a page without text leaves no gap in the joined dialogue.
void appendWord(std::string& text, const std::string& word) {
    if (!text.empty() && !word.empty()) text += ' ';
    text += word;
}

}  // namespace

bool Player::launch() {
    // The old managers are destroyed before the machine restarts, so their teardown still meets
    // the machine they ran on.
    closeProgram();
    machine_.restart();
    managers_.emplace(machine_);
    if (!openWindowAndMedia() || game->startUp() == Game::Start::Failed) return false;
    passes(2);  // One finds the disc, and one builds the title.
    return true;
}

void Player::passes(int count) {
    while (count-- > 0 && game->isRunning()) game->runPass();
}

void Player::frames(int count) {
    const std::uint64_t goal = machine_.display().framesPresented() + count;
    waitUntil([&] { return machine_.display().framesPresented() >= goal; }, "a frame");
}

void Player::wait(std::uint32_t milliseconds) {
    const std::uint64_t end = machine_.clock().elapsed() + milliseconds;
    while (machine_.clock().elapsed() < end && game->isRunning()) passes();
}

void Player::waitUntil(const std::function<bool()>& done, std::string_view what) {
    // The condition is tested before the deadline, so one that comes true in the last pass still
    // counts. A game that has quit runs no more passes, hence the second reason to give up.
    const std::uint64_t end = machine_.clock().elapsed() + kPatienceMs;
    while (!done()) {
        if (machine_.clock().elapsed() > end || !game->isRunning()) giveUp(what);
        passes();
    }
}

void Player::pointAt(Point tip) {
    // The mouse is moved by a distance, not to a place: the hot spot is taken off the tip to get
    // the game's mouse position, and the present position is taken off that.
    machine_.mouse().move(tip - kCursorHotSpot - inputDevices->mousePosition());
    passes();
}

void Player::click(MouseButton button) {
    machine_.mouse().click(button);
    passes(2);
}

void Player::click(Point tip) {
    pointAt(tip);
    click();
}

Pixel Player::pixelAt(Point point) {
    frames();
    return machine_.display().pixelAt(point);
}

std::string Player::block() const {
    const RoomBlock* current = world->currentBlock();
    return current ? toUtf8(current->name()) : "";
}

std::string Player::words() {
    frames(2);  // A new page's first frame shows no word.
    // Ends when one more frame leaves the count of drawn texts unchanged: counts of 2, 4 and 4
    // stop at the second 4. With no text at all it ends at once.
    for (std::size_t shown = 0; shown != machine_.display().texts().size(); frames()) {
        shown = machine_.display().texts().size();
    }
    // Each word is drawn twice: its shadow, then itself.
    std::string text;
    bool isShadow = true;
    for (const DrawnText& drawn : machine_.display().texts()) {
        // Clock text is passed over before the flag flips, or it would upset the pairing of shadow
        // and word.
        if (drawn.height == kClockFontHeight) continue;
        if (!isShadow) appendWord(text, toUtf8(drawn.text));
        isShadow = !isShadow;
    }
    return text;
}

std::string Player::dialogue() {
    return messageBoxManager->showsDialogue() ? words() : "";
}

std::string Player::readDialogue() {
    std::string text;
    for (int page = 0; messageBoxManager->showsDialogue(); ++page) {
        // A dialogue still up after 100 pages counts as endless, so a repeating one throws instead
        // of hanging the test.
        if (page == kMostPages) giveUp("the dialogue to end");
        appendWord(text, words());
        click();
        frames();
        passes(2);  // One ends the wait, and one lets the hot spot's next reaction run.
    }
    return text;
}

void Player::waitForRoom() {
    const auto roomIsFree = [this] {
        // The check itself clicks dialogue away and so runs passes of its own. Without that, an
        // open text would hold the room up until patience ran out.
        readDialogue();
        return game->mode() == GameMode::RoomPlay && !game->rectContinuationPending() &&
               !game->delayStarted();
    };
    waitUntil(roomIsFree, "the room");
}

void Player::newGame() {
    click(place::kNewGame);
    passes();
    pointAt(place::kNowhere);
    readDialogue();
}

void Player::loadFromTitle(int slot) {
    click(place::kLoadFromTitle);
    click(place::slot(slot));
    pointAt(place::kNowhere);
}

void Player::openSystemMenu() {
    openBag();
    click(place::kSystemMenu);
    if (!game->menuScreensActive()) giveUp("the system menu");
}

void Player::save(int slot) {
    openSystemMenu();
    click(place::kSave);
    click(place::slot(slot));
    // The right click leaves the slots for the system menu, where backToGame() expects to start.
    rightClick();
    backToGame();
}

void Player::load(int slot) {
    openSystemMenu();
    click(place::kLoad);
    click(place::slot(slot));
    pointAt(place::kNowhere);
}

void Player::quitToTitle() {
    openSystemMenu();
    click(place::kQuitToTitle);
    passes();
}

void Player::backToGame() {
    click(place::kBackToGame);
    closeBag();
}

void Player::take(Point tip) {
    click(tip);
    if (game->mode() != GameMode::Confirm) giveUp("the question whether to take it");
    click(place::kTakeYes);
}

void Player::openBag() {
    click(place::kBag);
    waitUntil([] { return game->inItemWindowMode(); }, "the bag to open");
}

void Player::closeBag() {
    click(place::kBag);
    waitForBagToClose();
}

void Player::waitForBagToClose() {
    pointAt(place::kNowhere);
    waitUntil([] { return !interfaceBar->bagAnimation().isPlaying(); }, "the bag to close");
}

void Player::select(std::string_view item) {
    // One look more than there are slots, so the search goes full circle from wherever the
    // selection stands. An empty selection is no match and is stepped over.
    for (std::size_t tries = 0; tries <= ItemWindow::kSlotCount; ++tries) {
        const Item* selected = itemWindow->selectedItem();
        if (selected && selected->name() == toCp949(item)) return;
        click(place::kNextItem);
    }
    giveUp(item);
}

void Player::takeInHand(std::string_view item) {
    openBag();
    select(item);
    click(place::kUse);
    click(place::kBagYes);
    waitForBagToClose();
}

}  // namespace tolven
