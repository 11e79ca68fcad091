/*
 * Wins the house by working backwards from the goal: whoever asks for a block or an item first
 * gets what that depends on. goTo, open, solve and fetch call one another for this, guided by the
 * table of ways and the table of finds. No plan is kept. Progress is read afresh from the live
 * game, from its traces, the carried items and the interface bar, so a play can be taken up half
 * done.
 */
#include "play/finisher.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/game.h"
#include "rooms/hero_state.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "writers/house_names.h"

namespace tolven {
namespace {

constexpr int kChewingMs = 20'000;

/// The house is a tree that grows from the hall, and the spot "back" leads towards its root.
struct Way {
    // The exit is a spot in the block "from", and touching it leads to "block".
    std::string_view block;
    std::string_view from;
    std::string_view exit;
};

constexpr std::string_view kHall = "h19";
// Blocks that share both "from" and exit, such as Puzzlefront and Puzzleright, are told apart by
// what has been solved, so goTo calls open before it walks. The hall is the root and has no row.
constexpr Way kWays[] = {
    {"h20", kHall, "back"},
    {"s01", kHall, "studyDoor"},
    {"s02", "s01", "desk"},
    {"h21", kHall, "stairs"},
    {"pray1", "h21", "chapelDoor"},
    {"pray2", "pray1", "&praysecret"},
    {"Puzzlefront", "pray1", "doll"},
    {"Puzzleright", "pray1", "doll"},
    {"Pray09", "pray1", "altar"},
    {"Pray10", "pray1", "altar"},
    {"C010", kHall, "cellarDoor"},
    {"C012", "C010", "archway"},
    {"C055", "C012", "rack"},
    {"C012-1", "C012", "rack"},
    {"boil001", "C012-1", "passage"},
    {"boil009", "boil001", "ironDoor"},
    {"boil022", "boil001", "ironDoor"},
    {"Exr0012", kHall, "passage"},
    {"Exr0013", kHall, "passage"},
    {"ud01", "Exr0013", "stairs"},
    {"c", "ud01", "ahead"},
    {"ud10", "c", "gunman"},
};

struct Find {
    std::string_view item;
    std::string_view block;
    std::string_view spot;
};

constexpr Find kFinds[] = {
    {"IFlash(on)", "h20", "flashlight"}, {"IGum", "h20", "gum"},
    {"IWine(Red)", "s01", "wineRed"},    {"IKey", "s02", "drawer"},
    {"Iblock1", "h21", "blockRed"},      {"ICandle(All)", "Puzzleright", "candles"},
    {"ICross", "Pray10", "cross"},       {"IWine(Violet)", "C010", "wineViolet"},
    {"IWine(Blue)", "C012", "wineBlue"}, {"IWine(Yellow)", "C012", "wineYellow"},
    {"Iblock2", "C012-1", "blockBlue"},  {"Iblock3", "boil001", "blockYellow"},
    {"IRuby", "boil022", "ruby"},
};

const Way& wayTo(std::string_view block) {
    const Way* way = std::ranges::find(kWays, block, &Way::block);
    if (way == std::end(kWays)) throw std::runtime_error("no way to " + std::string(block));
    return *way;
}

// Climbs the "from" links until it meets the other block or the hall. So ud01 lies beyond h19 by
// way of Exr0013, but no block lies beyond itself.
bool liesBeyond(std::string_view block, std::string_view other) {
    return block != kHall && (wayTo(block).from == other || liesBeyond(wayTo(block).from, other));
}

bool happened(std::string_view trace) {
    return heroState->hasTrace(HouseNames().traces.id(trace));
}

bool carries(std::string_view item) {
    return itemWindow->items().contains(std::string(item));
}

}  // namespace

void Finisher::finish() {
    // The countdown is dealt with before the errands, which can use up much time: chewing alone
    // moves the clock on by twenty seconds.
    if (game->isPlainCountdownRunning()) solve(PuzzleKind::Temperature, "boil001", "dial");
    if (!carries("IHolyCreature")) makeHolyCross();
    goTo("ud10");
    visitor_.play(Step::Altar);
}

void Finisher::goTo(std::string_view block) {
    // A player who is in the block or beyond it needs nothing opened. open may walk far away, so
    // the position is read again below.
    if (player_.block() != block && !liesBeyond(player_.block(), block)) open(block);
    while (liesBeyond(player_.block(), block)) step("back", wayTo(player_.block()).from);
    if (player_.block() == block) return;

    const Way& way = wayTo(block);
    // Asks for the parent in turn until one is reached that the player is in or beyond. From pray2
    // to C010 it asks for h19, backs out through pray1 and h21, and then takes cellarDoor.
    goTo(way.from);
    if (way.from == "C010") lightFlashlight();
    step(way.exit, block);
}

// The blocks where the puzzles are solved have no case for their own puzzle, so the recursion
// through solve and goTo comes to an end.
void Finisher::open(std::string_view block) {
    if (block == "Puzzleright" && !happened(kDollSolved)) {
        solve(PuzzleKind::Doll, "Puzzlefront", "doll");
    } else if (block == "Pray10" && !happened(kCandlesSolved)) {
        // The candles lie in Puzzleright, so this also solves the doll if that is still to do.
        fetch("ICandle(All)");
        goTo("Pray09");
        visitor_.use("ICandle(All)", "holders");
        visitor_.solve(PuzzleKind::Candles);
    } else if (block == "C012-1" && !happened(kWineRackSolved)) {
        for (const char* wine : {"IWine(Red)", "IWine(Violet)", "IWine(Blue)", "IWine(Yellow)"}) {
            fetch(wine);
        }
        solve(PuzzleKind::WineRack, "C055", "rack");
    } else if (block == "boil022" && !happened(kKeyBlocksSolved)) {
        fetch("Iblock1");
        fetchGreenBlock();
        fetch("Iblock2");
        fetch("Iblock3");
        solve(PuzzleKind::KeyBlocks, "boil009", "lock");
        solve(PuzzleKind::Temperature, "boil001", "dial");
    } else if (block == "Exr0013" && !happened(kKeypadSolved)) {
        solve(PuzzleKind::Keypad, "Exr0012", "keypad");
    }
}

void Finisher::step(std::string_view exit, std::string_view block) {
    visitor_.touch(exit);
    if (block == "c") visitor_.solve(PuzzleKind::AxeDodge);
    if (block == "ud10") visitor_.solve(PuzzleKind::Shootout);
    // Still in the hall after the touch, the player needs the key. Fetching it can lead off to
    // s02, hence the way back before it is used.
    if (exit == "cellarDoor" && player_.block() == kHall) {
        fetch("IKey");
        goTo(kHall);
        visitor_.use("IKey", exit);
    }
    visitor_.walk({}, block);
}

void Finisher::solve(PuzzleKind puzzle, std::string_view block, std::string_view spot) {
    goTo(block);
    visitor_.touch(spot);
    visitor_.solve(puzzle);
}

/// In the storeroom. A right click may first bring back an item, or end an old light.
void Finisher::lightFlashlight() {
    if (!interfaceBar->isFlashlightOwned()) {
        fetch("IFlash(on)");
        player_.takeInHand("IFlash(on)");
        goTo("C010");
    }
    for (int click = 0; click < 3 && !interfaceBar->isFlashlightLit(); ++click) {
        player_.rightClick();
    }
}

void Finisher::fetch(std::string_view item) {
    if (carries(item)) return;
    // The item must have a row in kFinds. Iblock4, IChew and IHolyCreature have none and are got
    // by methods of their own.
    const Find& find = *std::ranges::find(kFinds, item, &Find::item);
    goTo(find.block);
    if (find.block == "C010") lightFlashlight();

    constexpr int kTugsAtTheDrawer = 3;
    for (int tug = 0; tug < kTugsAtTheDrawer && !carries(item); ++tug) tryToTake(find.spot);
    if (!carries(item)) throw std::runtime_error(std::string(item) + " is lost for good");
}

void Finisher::tryToTake(std::string_view spot) {
    visitor_.touch(spot);
    // No question means that this try offered nothing to take. fetch decides whether to try again.
    if (game->mode() != GameMode::Confirm) return;
    player_.click(place::kTakeYes);
    visitor_.settle();
}

void Finisher::fetchGreenBlock() {
    if (carries("Iblock4")) return;
    goTo("C012");
    tryToTake("blockGreen");
    if (carries("Iblock4")) return;
    if (!carries("IChew")) chewGum();
    // Fetching the gum may have led away to h20.
    goTo("C012");
    visitor_.use("IChew", "grate");
    visitor_.take("blockGreen");
}

void Finisher::chewGum() {
    if (!interfaceBar->isChewing()) {
        fetch("IGum");
        player_.takeInHand("IGum");
        player_.click(place::kPortrait);
        visitor_.settle();
    }
    // One millisecond more than the chewing time, so it is over even if the gum went in just now.
    machine_.clock().advance(kChewingMs + 1);
    player_.click(place::kPortrait);
    visitor_.settle();
}

void Finisher::makeHolyCross() {
    fetch("ICross");
    fetch("IRuby");
    visitor_.combine("ICross", "IRuby");
    player_.waitUntil([] { return !interfaceBar->bagAnimation().isPlaying(); }, "the bag to close");
}

}  // namespace tolven
