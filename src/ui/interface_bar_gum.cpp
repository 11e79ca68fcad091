/*
 * Lets the hero chew gum when the portrait is clicked with it in hand, and gives back the chewed
 * piece after enough time. No timer runs: elapsed time is worked out from chewingStart when the
 * player clicks the portrait again.
 */
#include "ui/interface_bar.h"

#include "core/game.h"
#include "core/services.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/item_window.h"
#include "ui/portrait_panel.h"

namespace tolven {
namespace {

constexpr std::string_view kGum = "IGum";
constexpr const char* kChewedGum = "IChew";
constexpr int kChewingBudgetMs = 20000;

// Dialogue texts.
constexpr int kStartsToChew = 1069;
constexpr int kStillChewing = 1070;
constexpr int kDoneChewing = 1071;

}  // namespace

void InterfaceBar::resumeChewing(int elapsedMs) {
    // Must be set before beginChewing(), which reads it.
    play_.chewedBeforeLoadMs = elapsedMs;
    beginChewing();
}

void InterfaceBar::onPortraitClick() {
    // The moving bag would take down whatever he says.
    if (bag_.isPlaying()) return;
    if (play_.chewing) checkOnGum();
    else takeGum();
}

void InterfaceBar::takeGum() {
    const Item* held = itemWindow->heldItem();
    if (!game->hasItemInHand() || !held || held->name() != kGum) return;
    itemWindow->consumeHeldItem();
    game->emptyHand();
    beginChewing();
    eventRunner->showDialogue(kStartsToChew);
}

void InterfaceBar::beginChewing() {
    play_.chewing = true;
    play_.chewedMs = play_.chewedBeforeLoadMs;
    // The start is moved back by the time already chewed. Resumed at 12000 ms, the gum needs a
    // little over 8000 more.
    play_.chewingStart = now() - static_cast<Tick>(play_.chewedMs);
    portraitPanel->portrait().startChewing();
}

void InterfaceBar::checkOnGum() {
    play_.chewedMs = static_cast<int>(millisecondsSince(play_.chewingStart));
    // At exactly 20000 ms he is still chewing. With a full bag he also goes on, and a later click
    // tries again.
    if (play_.chewedMs <= kChewingBudgetMs) eventRunner->showDialogue(kStillChewing);
    else if (!itemWindow->hasFreeSlot()) ItemWindow::tellBagIsFull();
    else takeChewedGum();
}

void InterfaceBar::takeChewedGum() {
    const int itemId = world->itemIdByName(kChewedGum);
    itemWindow->addItemById(itemId);
    // The item is entered both in the item window and in the hero's state.
    heroState->addItem(itemId);
    eventRunner->showDialogue(kDoneChewing);
    portraitPanel->portrait().stopChewing();
    play_.chewing = false;
}

}  // namespace tolven
