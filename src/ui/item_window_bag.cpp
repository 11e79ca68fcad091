/*
 * Keeps the contents of the bag and carries out what was decided in the window. Items enter
 * through put and leave through takeOut, which change the name map and the slot array together;
 * takeOut also clears the selected, held and combineSource pointers that lead to the item. The bag
 * only borrows its items, so a reference to one outlives its removal, and consumeHeldItem and
 * combine count on that. Slots do not close up: a removed item leaves a gap for put to fill.
 */
#include "ui/item_window.h"

#include <algorithm>

#include "core/game.h"
#include "core/lookup.h"
#include "media/input_devices.h"
#include "platform/code_page.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/cursor_images.h"
#include "ui/cursor_manager.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

constexpr std::string_view kFlashlight = "IFlash(on)";
constexpr std::string_view kHolyCreature = "IHolyCreature";
constexpr int kHolyCreatureMade = 107;
constexpr const char* kHolyCreatureMovie = "Aura";

// Any of these may be missing at the moment, and its field then keeps the default value.
Placement placeOfCurrentOffer() {
    Placement place;
    if (const Room* room = world->currentRoom()) place.roomName = room->name();
    if (const RoomBlock* block = world->currentBlock()) place.blockName = block->name();
    if (const RoomRect* rect = world->currentRect()) place.rectId = rect->id();
    const RectProcess* reaction = world->currentProcess();
    if (reaction && reaction->script().itemRecord) {
        place.spriteName = reaction->script().itemRecord->sprite.ok.name;
    }
    return place;
}

void awakenHolyCreature() {
    heroState->setTrace(kHolyCreatureMade, true);
    interfaceBar->toggleBag();
    eventRunner->playMovie(kHolyCreatureMovie);
}

}  // namespace

bool ItemWindow::addItem(int itemId) {
    if (!addItemById(itemId)) return false;
    // put has just selected the item, so selected is the one that was added, even if it was in the
    // bag before.
    play_.selected->setPlacement(placeOfCurrentOffer());
    return true;
}

bool ItemWindow::addItemById(int itemId) {
    Item* item = itemEventDatabase->findItemById(itemId);
    if (!item) return false;
    if (put(*item)) return true;
    tellBagIsFull();
    return false;
}

void ItemWindow::tellBagIsFull() {
    eventRunner->showText("가방에 빈곳이 없군..."_cp949);
}

void ItemWindow::removeItem(const std::string& name) {
    if (play_.held == play_.selected) play_.held = nullptr;
    if (const auto item = valueIn(play_.items, name)) takeOut(**item);
    selectFirstByName();
}

std::string ItemWindow::consumeHeldItem() {
    const Item* item = play_.held;
    if (!item) return {};
    // An item that is kept stays in the bag and stays held, so retakeHeldItem can bring it back to
    // the cursor.
    if (!item->isKeptAfterUse()) {
        removeItem(item->name());
        play_.held = nullptr;
    }
    cursorManager->clearHolding();
    cursorManager->setKind(CursorKind::Arrow);
    if (play_.pending == Pending::Use) clearActionFlags();
    return item->effectName();
}

bool ItemWindow::retakeHeldItem() {
    if (!play_.held) return false;
    takeInHand(*play_.held);
    // The cursor would take the same click as the wish to put the item away again.
    inputDevices->mouse().clearClicks();
    return true;
}

void ItemWindow::useSelected() {
    clearActionFlags();
    Item* item = play_.selected;
    if (!item) return;

    game->leaveItemWindow();
    interfaceBar->toggleBag();
    // The flashlight moves from the bag to the interface bar and is never held. Any other item
    // stays in the bag while it is in the hand.
    if (item->name() == kFlashlight) {
        interfaceBar->obtainFlashlight();
        removeItem(item->name());
    } else {
        takeInHand(*item);
        game->takeItemInHand();
    }
}

void ItemWindow::dropSelected() {
    clearActionFlags();
    const Item* item = play_.selected;
    if (!item) return;

    heroState->removeItem(world->itemIdByName(item->name()));
    item->showInRoom();

    // The slot must be found before takeOut empties it.
    const std::size_t emptiedSlot = *findSlot(item);
    takeOut(*item);
    selectFirstByName();
    // This has to follow selectFirstByName, which moves the cursor as well. After a drop from slot
    // 4, Next thus looks at slot 5 first, whichever item is selected now.
    play_.slotCursor = emptiedSlot;
    if (play_.items.empty()) messageBoxManager->clearItemName();
}

/// False, with both items left as they are, when nothing comes of them.
bool ItemWindow::combine() {
    const Item& source = *play_.combineSource;
    const Item& other = *play_.selected;
    // Only the source's lists count: it must accept the other item, and the first name among its
    // complexItems is the result. Every check comes before the first removal, so a failure changes
    // nothing.
    if (!source.canCombineWith(other.name()) || source.complexItems().empty()) return false;
    Item* result = itemEventDatabase->findItem(source.complexItems().front());
    if (!result) return false;

    removeItem(other.name());
    removeItem(source.name());
    // Two items have just left, so a slot is free and the answer of put needs no check.
    put(*result);
    if (result->name() == kHolyCreature) awakenHolyCreature();
    return true;
}

// A null pointer finds the first empty slot, which is how findFreeSlot works.
std::optional<std::size_t> ItemWindow::findSlot(const Item* item) const {
    const auto found = std::ranges::find(play_.slots, item);
    if (found == play_.slots.end()) return std::nullopt;
    return found - play_.slots.begin();
}

bool ItemWindow::put(Item& item) {
    // An item that is in the bag already keeps its slot and is merely selected again, even when
    // the bag is full.
    const auto slot = play_.items.contains(item.name()) ? findSlot(&item) : findFreeSlot();
    if (!slot) return false;
    play_.items[item.name()] = &item;
    play_.slots[*slot] = &item;
    select(*slot);
    return true;
}

// The item must be in the bag, since the result of findSlot is used unchecked.
void ItemWindow::takeOut(const Item& item) {
    play_.slots[*findSlot(&item)] = nullptr;
    play_.items.erase(item.name());
    for (Item** role : {&play_.selected, &play_.held, &play_.combineSource}) {
        if (*role == &item) *role = nullptr;
    }
}

void ItemWindow::selectFirstByName() {
    // In an empty bag slot 0 is null, so selecting it clears the selection.
    select(play_.items.empty() ? 0 : *findSlot(play_.items.begin()->second));
}

void ItemWindow::select(std::size_t slot) {
    play_.slotCursor = slot;
    play_.selected = play_.slots[slot];
}

void ItemWindow::scroll(Direction direction) {
    // Going back is a step of 9 modulo 10, which keeps the unsigned index from falling below zero:
    // from slot 3 the steps reach 12 % 10 = 2, then 21 % 10 = 1. The tenth step returns to the
    // cursor's own slot. In an empty bag nothing changes.
    const std::size_t stride = direction == Direction::Forwards ? 1 : kSlotCount - 1;
    for (std::size_t steps = 1; steps <= kSlotCount; ++steps) {
        const std::size_t slot = (play_.slotCursor + steps * stride) % kSlotCount;
        if (!play_.slots[slot]) continue;
        select(slot);
        return;
    }
}

void ItemWindow::takeInHand(Item& item) {
    play_.held = &item;
    cursorImages->select(item.cursorName());
    heroState->setHandItem(world->itemIdByName(item.name()));
}

}  // namespace tolven
