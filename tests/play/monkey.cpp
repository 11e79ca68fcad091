/*
 * Feeds the game random input and mishaps, and counts in a diary what comes of them. Each turn act
 * draws one action, often aimed at something that matters on the current screen, and lets some
 * passes run. play then notes the surroundings, or restarts a program that has ended. The choices
 * come from one generator, so adding, dropping or reordering a draw changes the play that a seed
 * gives. Meanwhile a hook on mouse reads answers the disc prompt, which waits inside a single
 * pass.
 */
#include "play/monkey.h"

#include <stdexcept>
#include <string_view>

#include "core/game.h"
#include "media/input_devices.h"
#include "play/sample_house.h"
#include "support/scene_player.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

using namespace place;

// Repeating an entry, here and in the tables below, makes it likelier: the bag comes up in two
// draws of four.
constexpr Point kBarIcons[] = {kBag, kBag, kDocuments, kPortrait};
constexpr Point kAnswers[] = {kTakeYes, kTakeYes, kTakeYes, kTakeNo, kBag, kDocuments, kPortrait};
constexpr Point kBagButtons[] = {kUse,          kView,     kDrop,     kCombine,   kCombine,
                                 kPreviousItem, kNextItem, kNextItem, kBagYes,    kBagYes,
                                 kBagNo,        kBag,      kPortrait, kSystemMenu};
constexpr Point kMenuButtons[] = {
    kNewGame, kLoadFromTitle, kSave,   kLoad,      kOptions,   kBackToGame, kBackToGame,
    slot(1),  slot(2),        slot(3), {190, 190}, {440, 185}, {190, 305},  {440, 300},
};
constexpr Point kViewerButtons[] = {{156, 190}, {453, 185}, {318, 310},
                                    {305, 75},  {610, 250}, {25, 250}};
constexpr Point kDiscPromptButtons[] = {{90, 290}, {250, 290}, {390, 290}, {550, 290}};
constexpr Hue kHues[] = {Hue::Red, Hue::Blue, Hue::Yellow, Hue::Green};

/// From a machine that draws every fiftieth pass to one that draws each.
constexpr std::uint32_t kMillisecondsPerPass[] = {1, 4, 10, 17, 26, 26, 60, 60};

/// In the order of GameMode.
constexpr const char* kModeNames[] = {"room",  "question", "bag",      "event",
                                      "intro", "scene",    "documents"};

}  // namespace

void Monkey::play(std::uint64_t passes) {
    machine_.mouse().millisecondsPerRead = anyOf(kMillisecondsPerPass);
    machine_.clearRecords();
    machine_.mouse().onRead = [this] { fidgetAtDiscPrompt(); };
    // Counts passes rather than turns, so the last turn may overshoot. Even play(0) runs the
    // passes of tidyUp.
    for (const std::uint64_t end = passesPlayed_ + passes; passesPlayed_ < end;) {
        act();
        if (game->isRunning()) noteSurroundings();
        else restart();
    }
    tidyUp();
}

void Monkey::restart() {
    note("restarts");
    // A draw of 5000 becomes a tick 5000 short of the wrap, and a draw of 0 starts at zero itself.
    machine_.clock().set(static_cast<Tick>(-below(20'000)));
    // The machine's own chance hangs on the monkey's seed too, or a run could not be repeated.
    machine_.seed = luck_();
    readsInPass_ = 0;
    if (!player_.launch()) throw std::runtime_error("the sample does not start");
}

void Monkey::act() {
    // The limits are cumulative: 60 to 67 is a click anywhere, eight turns in a hundred, and 96 to
    // 99 a mishap.
    const int roll = below(100);
    if (roll < 60) click(somethingInSight());
    else if (roll < 68) click(anywhere());
    else if (roll < 76) click(oneIn(2) ? anywhere() : somethingInSight(), MouseButton::Right);
    else if (roll < 80) hold(oneIn(3) ? MouseButton::Right : MouseButton::Left);
    else if (roll < 88) moveTo(somethingInSight());
    else if (roll < 90) machine_.mouse().move(anywhere() - anywhere());
    else if (roll < 92) machine_.mouse().click(oneIn(2) ? MouseButton::Right : MouseButton::Left);
    else if (roll < 95) carryItem();
    else if (roll < 96) runMenuErrand();
    else upsetMachine();
    pass(oneIn(40) ? below(400) : below(12));
}

// Stops as soon as the program ends, so an action can run on to its last step without asking.
void Monkey::pass(int count) {
    for (; count > 0 && game->isRunning(); --count) {
        const Tick before = machine_.now();
        const bool wasInMenus = game->menuScreensActive();
        readsInPass_ = 0;
        game->runPass();
        ++passesPlayed_;
        if (machine_.now() < before) note("clock wraps");
        // Menus that close with the bag still open only led back to the game. With the bag shut, a
        // new game or a load has begun, and the dialogue tells which.
        if (wasInMenus && !game->menuScreensActive() && !interfaceBar->bagAnimation().isOpen()) {
            note(messageBoxManager->showsDialogue() ? "new games" : "loads");
        }
    }
}

void Monkey::noteSurroundings() {
    for (const std::string& movie : machine_.movies().playedNames()) note("movie " + movie);
    // Cleared once noted, so that the next turn does not count the same movies again.
    machine_.clearRecords();
    if (game->menuScreensActive()) return note("mode menus");

    note(std::string("mode ") + kModeNames[static_cast<int>(game->mode())]);
    note((game->mode() == GameMode::Puzzle ? "scene in " : "block ") + player_.block());
    if (!game->countdownRunning()) return;
    note(game->countdownPausable() ? "countdown barrier" : "countdown steam");
}

void Monkey::tidyUp() {
    putDiscsIn();
    machine_.window().releaseKey(Key::Escape);
    pass(10);  // For the clicks that are still queued.
    // Those clicks may have ended the program.
    if (!game->isRunning()) restart();
    // Goes only now, because the passes above could still meet a disc prompt.
    machine_.mouse().onRead = {};
    machine_.mouse().millisecondsPerRead = 1;
}

void Monkey::moveTo(Point tip) {
    // The mouse takes a distance, not a place, so this is the way from the present tip to the
    // wanted one. The pass lets the game take it in before the next distance is worked out.
    machine_.mouse().move(tip - kCursorHotSpot - inputDevices->mousePosition());
    pass();
}

void Monkey::click(Point tip, MouseButton button) {
    moveTo(tip);
    machine_.mouse().click(button);
    pass(2);
}

void Monkey::hold(MouseButton button) {
    machine_.mouse().press(button);
    // Draws 0 to 3 and counts down through zero, which makes one to four moves.
    for (int moves = below(4); moves >= 0; --moves) {
        moveTo(somethingInSight());
        pass(below(60));
    }
    machine_.mouse().release(button);
}

/// Like the errands it goes by rote, whatever is on screen.
void Monkey::carryItem() {
    // The wait that follows gives up by chance, about once in a thousand passes, so an animation
    // that never ends cannot hold the monkey.
    click(kBag);
    while (interfaceBar->bagAnimation().isPlaying() && game->isRunning() && !oneIn(1000)) pass();
    for (int turns = below(4); turns > 0; --turns) click(kNextItem);
    click(oneIn(4) ? kDrop : kUse);
    click(kBagYes);
}

void Monkey::runMenuErrand() {
    if (!interfaceBar->bagAnimation().isOpen()) click(kBag);
    while (interfaceBar->bagAnimation().isPlaying() && game->isRunning() && !oneIn(1000)) pass();
    click(kSystemMenu);
    // Choosing to exit can end the program, and play then starts it anew.
    if (oneIn(10)) return click(oneIn(4) ? kExit : kQuitToTitle);

    const int number = 1 + below(3);
    const std::string path = "Data/savedata" + std::to_string(number) + ".dat";
    const SharedFolder::Bytes before = machine_.files().folder().find(path);
    click(oneIn(4) ? kLoad : kSave);
    click(slot(number));
    // The clicks go by rote and may miss, so only a change in the folder counts as a save.
    if (machine_.files().folder().find(path) != before) note("saves");
    click(kNowhere, MouseButton::Right);
    click(kBackToGame);
}

void Monkey::upsetMachine() {
    // Discs go back in on two draws of ten and one comes out on a single draw, so a missing disc
    // does not last.
    switch (below(10)) {
    case 0: return machine_.files().takeOutDisc(1 + below(2));
    case 1: return machine_.window().holdKey(Key::Escape);
    case 2: return machine_.window().releaseKey(Key::Escape);
    case 3: return machine_.display().loseSurfaces();
    case 4: return machine_.audio().loseBuffers();
    case 5: return machine_.mouse().loseInput();
    case 6: return machine_.clock().advance(below(oneIn(8) ? 130'000 : 8000));  // A stall.
    case 7:
        if (oneIn(20)) machine_.window().requestClose();
        return;
    default: return putDiscsIn();
    }
}

/// Called at each read of the mouse. Only the prompt reads it again and again within one pass.
void Monkey::fidgetAtDiscPrompt() {
    constexpr int kReadsWithoutPrompt = 3;
    constexpr int kEndlessReads = 10'000;
    // The first three reads of a pass are ordinary. The fourth notes the prompt, once for that
    // pass, and past 10,000 the throw makes a hang into a failure.
    if (++readsInPass_ <= kReadsWithoutPrompt) return;
    if (readsInPass_ == kReadsWithoutPrompt + 1) note("disc prompts");
    if (readsInPass_ > kEndlessReads) throw std::runtime_error("the disc prompt never ends");

    if (oneIn(10)) putDiscsIn();
    if (!oneIn(15)) return;
    // Drives the mouse directly, since moveTo and click would run a pass from inside the game's
    // own read.
    machine_.mouse().move(anyOf(kDiscPromptButtons) - inputDevices->mousePosition());
    machine_.mouse().click();
}

void Monkey::putDiscsIn() {
    machine_.files().putInDisc(1);
    machine_.files().putInDisc(2);
}

Point Monkey::somethingInSight() {
    if (game->menuScreensActive()) return anyOf(kMenuButtons);
    // After a delay they can be open in room play.
    if (game->documentOpen() || game->viewerInFront()) return anyOf(kViewerButtons);
    // Modes without a table of their own fall through to the bar and the spots of the block.
    switch (game->mode()) {
    case GameMode::Confirm: return anyOf(kAnswers);
    case GameMode::ItemWindow: return anyOf(kBagButtons);
    case GameMode::Puzzle: return somethingInScene();
    default: break;
    }
    if (oneIn(12)) return anyOf(kBarIcons);
    // The block must be in the sample and have a spot, since anyOf cannot draw from an empty list.
    const SampleHouse::Spot spot = anyOf(SampleHouse::get().blocks().at(player_.block()).spots);
    return Player::middleOf(spot.bounds);
}

Point Monkey::somethingInScene() {
    const std::string block = player_.block();
    // Half the draws aim at a piece and half at a place to put one, so a piece is often moved by
    // two draws in a row.
    const bool takes = oneIn(2);
    if (oneIn(15)) return wayOut(oneIn(2) ? PuzzleKind::Keypad : PuzzleKind::Temperature);
    if (block == "C055") {
        // The check gets one draw in eight, and bottles and places share the rest evenly.
        return oneIn(8) ? kRackCheck : takes ? shelfBottle(anyOf(kHues)) : rackPlace(1 + below(9));
    }
    if (block == "boil001")
        return takes ? kDialMinusNine : oneIn(2) ? kDialPlusFour : kDialPlusSeven;
    if (block == "Puzzlefront") return dollButton(1 + below(3));
    if (block == "boil009") return takes ? keyBlock(anyOf(kHues)) : keyTarget(1 + below(4));
    if (block == "Pray09") return takes ? candle(anyOf(kCandleOrder)) : candleHolder(1 + below(5));
    if (block == "Exr0012")
        return oneIn(5) ? kKeypadEnter : keypadDigit(anyOf(std::string_view("0123456789")));
    return anywhere();
}

}  // namespace tolven
