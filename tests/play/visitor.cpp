/*
 * Plays the house by pointer, one step at a time, each step being a private method made of a few
 * moves. walk(), take() and use() all go through touch(), which ends in settle(), so the next move
 * comes only when the game waits for the player again. What passes from one step to the next is
 * the state of the game itself, such as the block on screen and the bag. The steps therefore have
 * to follow one another, and a wrong turn in walk() or a missing question in take() throws.
 */
#include "play/visitor.h"

#include <stdexcept>

#include "core/game.h"
#include "play/sample_house.h"
#include "ui/interface_bar.h"

namespace tolven {
namespace {

constexpr int kChewingMs = 20'000;

}  // namespace

void Visitor::play(Step step) {
    switch (step) {
    case Step::Entrance: return equipAtTheEntrance();
    case Step::Study: return searchTheStudy();
    case Step::Doll: return wakeTheDoll();
    case Step::Candles: return lightTheCandles();
    case Step::Storeroom: return crossTheStoreroom();
    case Step::Grate: return fishInTheGrate();
    case Step::WineRack: return openTheWineRack();
    case Step::BoilerRoom: return searchTheBoilerRoom();
    case Step::KeyBlocks: return openTheVault();
    case Step::Dial: return coolTheBoiler();
    case Step::HolyCross: return makeTheHolyCross();
    case Step::Keypad: return goBelow();
    case Step::Axe: return passTheAxe();
    case Step::Duel: return passTheGun();
    case Step::Altar: return sealTheShadow();
    }
}

void Visitor::play(Step first, Step last) {
    // Relies on the values of Step being consecutive: Entrance to Grate runs from 0 to 5, which is
    // six steps. If first lies after last, nothing is played.
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step) {
        play(static_cast<Step>(step));
    }
}

std::string Visitor::touch(std::string_view spot) {
    player_.pointAt(SampleHouse::get().middleOf(player_.block(), spot));
    // Merely pointing may start something.
    std::string said = settle();
    player_.click();
    // What the pointing brought up and what the click brought up are joined in that order, so a
    // caller sees both.
    return said += settle();
}

void Visitor::walk(std::initializer_list<std::string_view> exits, std::string_view goal) {
    // Each name is looked up in the block reached by then, so "back" given twice means the exits
    // of two blocks in turn. Only the last block is compared with the goal.
    for (const std::string_view exit : exits) touch(exit);
    if (player_.block() != goal) {
        throw std::runtime_error("the way to " + std::string(goal) + " ended in " +
                                 player_.block());
    }
}

void Visitor::take(std::string_view spot) {
    touch(spot);
    // settle() stops at a question, so Confirm here means that the spot answered with one. Without
    // this check the click on kTakeYes could land in the room.
    if (game->mode() != GameMode::Confirm)
        throw std::runtime_error("nothing to take at " + std::string(spot));
    player_.click(place::kTakeYes);
    settle();
}

std::string Visitor::use(std::string_view item, std::string_view spot) {
    player_.takeInHand(item);
    return touch(spot);
}

void Visitor::combine(std::string_view one, std::string_view other) {
    player_.openBag();
    // Nothing settles after the second item, so the caller has to wait for the bag itself, as
    // makeTheHolyCross() does.
    for (const std::string_view item : {one, other}) {
        player_.select(item);
        player_.click(place::kCombine);
    }
}

void Visitor::drop(std::string_view item) {
    player_.openBag();
    player_.select(item);
    player_.click(place::kDrop);
    player_.click(place::kBagYes);
    player_.closeBag();
}

void Visitor::solve(PuzzleKind scene) {
    scenes_.solve(scene);
    settle();
}

std::string Visitor::settle() {
    std::string said;
    // The condition has a side effect: each check first reads the dialogue and adds it to said.
    // Room play alone is not enough to stop, since a pending continuation or a started delay can
    // still bring something more.
    const auto gameWaits = [&] {
        said += player_.readDialogue();
        if (game->menuScreensActive()) return true;
        if (game->mode() == GameMode::Confirm || game->mode() == GameMode::Puzzle) return true;
        return game->mode() == GameMode::RoomPlay && !game->rectContinuationPending() &&
               !game->delayStarted();
    };
    player_.waitUntil(gameWaits, "its turn");
    return said;
}

void Visitor::equipAtTheEntrance() {
    touch("letter");
    walk({"back"}, "h20");
    take("flashlight");
    take("gum");
    player_.takeInHand("IFlash(on)");
    player_.takeInHand("IGum");
    player_.click(place::kPortrait);
    settle();
    walk({"back"}, "h19");
}

void Visitor::searchTheStudy() {
    walk({"studyDoor"}, "s01");
    take("wineRed");
    walk({"desk"}, "s02");
    touch("diary");
    // The drawer needs two touches before the third, the one inside take(), ends at a question.
    touch("drawer");
    touch("drawer");
    take("drawer");
    walk({"back", "back"}, "h19");
}

void Visitor::wakeTheDoll() {
    walk({"stairs"}, "h21");
    take("blockRed");
    walk({"chapelDoor", "doll"}, "Puzzlefront");
    touch("doll");
    solve(PuzzleKind::Doll);
    take("candles");
}

void Visitor::lightTheCandles() {
    walk({"back", "&praysecret"}, "pray2");
    touch("roll");
    walk({"&pray2", "altar"}, "Pray09");
    use("ICandle(All)", "holders");
    solve(PuzzleKind::Candles);
    take("cross");
    walk({"back", "back", "back"}, "h19");
}

void Visitor::crossTheStoreroom() {
    use("IKey", "cellarDoor");
    // Until this right click the archway only answers with words; afterwards it is an exit.
    player_.rightClick();
    touch("wineViolet");
    walk({"archway"}, "C012");
}

void Visitor::fishInTheGrate() {
    take("wineYellow");
    take("wineBlue");
    // The gum went to the portrait in equipAtTheEntrance(). The full time is waited here, 20,001
    // ms, so the step does not count on time spent in the steps between.
    player_.wait(kChewingMs + 1);
    player_.click(place::kPortrait);
    settle();
    use("IChew", "grate");
    take("blockGreen");
}

void Visitor::openTheWineRack() {
    walk({"rack"}, "C055");
    touch("rack");
    solve(PuzzleKind::WineRack);
    take("blockBlue");
}

void Visitor::searchTheBoilerRoom() {
    walk({"passage"}, "boil001");
    touch("file");
    take("blockYellow");
}

void Visitor::openTheVault() {
    walk({"ironDoor"}, "boil009");
    touch("lock");
    solve(PuzzleKind::KeyBlocks);
}

void Visitor::coolTheBoiler() {
    walk({"back"}, "boil001");
    touch("dial");
    solve(PuzzleKind::Temperature);
}

void Visitor::makeTheHolyCross() {
    // The same door led to boil009 in openTheVault(); with the key blocks solved it leads on to
    // boil022.
    walk({"ironDoor"}, "boil022");
    take("ruby");
    touch("memo");
    combine("ICross", "IRuby");
    player_.waitUntil([] { return !interfaceBar->bagAnimation().isPlaying(); }, "the bag to close");
    walk({"back", "back", "back", "back", "back"}, "h19");
}

void Visitor::goBelow() {
    walk({"passage"}, "Exr0012");
    touch("keypad");
    solve(PuzzleKind::Keypad);
    walk({"stairs"}, "ud01");
}

void Visitor::passTheAxe() {
    touch("ahead");
    solve(PuzzleKind::AxeDodge);
}

void Visitor::passTheGun() {
    touch("gunman");
    solve(PuzzleKind::Shootout);
}

void Visitor::sealTheShadow() {
    use("IHolyCreature", "altar");
    // use() returns at the first point where the game waits, which need not be the title yet.
    player_.waitUntil([] { return game->menuScreensActive(); }, "the title");
}

}  // namespace tolven
