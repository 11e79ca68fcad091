/*
 * Restores a saved game from the data records that the current block did not take.
 * applyToSavedGame() offers a record to the head, the interface, the hero, the hero's last block
 * state and the bag, in that order, and stops at the first that knows it. Several values come as a
 * key record followed by a value record, with the key kept in the target object in between, so the
 * order of the records must be kept. bagItem_ likewise ties placement records to the item before
 * them.
 */
#include "scenario/record_interpreter.h"

#include <string>

#include "core/game.h"
#include "rooms/hero_state.h"
#include "scenario/item_event_database.h"
#include "scenario/save_summary.h"
#include "scenario/world.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"

namespace tolven {
namespace {

/// The saved music is passed over: each room's reactions start their own.
bool applyToInterface(const Record& record) {
    switch (record.opcode) {
    case Opcode::SavedStepSound: world->setStepSound(std::string(record.text)); break;
    case Opcode::SavedCountdown: game->startPausableCountdown(record.number()); break;
    case Opcode::SavedChewing: interfaceBar->resumeChewing(record.number()); break;
    case Opcode::SavedFlashlight:
        // A 0 changes nothing; it does not take away a flashlight that is already there.
        if (record.flag()) interfaceBar->obtainFlashlight();
        break;
    case Opcode::SavedDocument:
        if (const Item* page = itemEventDatabase->findItemById(record.number())) {
            documentViewer->addDocument(*page);
        }
        interfaceBar->showDocumentIcon();
        break;
    default: return false;
    }
    return true;
}

// Traces come as bare numbers and are switched on, so one that is not listed is left alone here.
// Process texts need two records: OkProcessTextKey with "7" sets the key for the OkProcessText
// after it, and the Not pair has its own case.
bool applyToHero(HeroState& hero, const Record& record) {
    const int number = record.number();
    switch (record.opcode) {
    case Opcode::SavedTrace: hero.setTrace(number, true); break;
    case Opcode::SavedStatus: hero.setStatus(number); break;
    case Opcode::ItemConditionMet: hero.addItemConditionMet(number); break;
    case Opcode::ProcessDone: hero.addProcessDone(number); break;
    case Opcode::OkDialogueDone: hero.addDialogueDone(number, Case::Ok); break;
    case Opcode::NotDialogueDone: hero.addDialogueDone(number, Case::Not); break;
    case Opcode::OkProcessTextKey: hero.setPendingTextKey(Case::Ok, number); break;
    case Opcode::OkProcessText: hero.putProcessText(Case::Ok, std::string(record.text)); break;
    case Opcode::NotProcessTextKey: hero.setPendingTextKey(Case::Not, number); break;
    case Opcode::NotProcessText: hero.putProcessText(Case::Not, std::string(record.text)); break;
    case Opcode::HeroRectKey: hero.setPendingRectKey(number); break;
    case Opcode::HeroRectActive: hero.putRectActive(record.flag()); break;
    case Opcode::SpareKey: hero.setPendingSpareKey(number); break;
    case Opcode::SpareValue: hero.putSpareValue(number); break;
    // The result is not used. The state records that follow are applied to what lastBlockState()
    // then gives.
    case Opcode::BlockState: hero.blockState(std::string(record.text)); break;
    default: return false;
    }
    return true;
}

bool applyToBlockState(RoomBlockState& state, const Record& record) {
    switch (record.opcode) {
    case Opcode::PendingDialogue: state.addPendingDialogue(record.number()); break;
    case Opcode::PendingEventKey: state.setPendingEventKey(std::string(record.text)); break;
    // The number may be -1 here, and the event it belongs to was named by PendingEventKey before.
    case Opcode::PendingEvent: state.putPendingEvent(record.number()); break;
    case Opcode::StateSpriteKey: state.setSpriteKey(std::string(record.text)); break;
    case Opcode::StateSpriteVisible: state.putSpriteVisible(record.flag()); break;
    case Opcode::StateMarkedSprite: state.putMarkedSprite(std::string(record.text)); break;
    case Opcode::StateRectKey: state.setRectKey(std::string(record.text)); break;
    case Opcode::StateRectActive: state.putRectActive(record.flag()); break;
    case Opcode::StateClickedKey: state.setRectIdKey(record.number()); break;
    case Opcode::StateClicked: state.putRectClicked(record.flag()); break;
    default: return false;
    }
    return true;
}

bool applyToPlacement(Item& item, const Record& record) {
    switch (record.opcode) {
    case Opcode::ItemRoom: item.setRoomName(world->roomNameById(record.number())); break;
    case Opcode::ItemBlock: item.setBlockName(world->blockNameById(record.number())); break;
    case Opcode::ItemSprite: item.setSpriteName(std::string(record.text)); break;
    case Opcode::ItemRectId: item.setRectId(record.number()); break;
    default: return false;
    }
    return true;
}

}  // namespace

bool RecordInterpreter::applyToSavedGame(const Record& record) {
    if (applyToSavedHead(record) || applyToInterface(record) || applyToHero(*heroState, record)) {
        return true;
    }
    // Null while the hero has no block state; state records then find no taker.
    RoomBlockState* state = heroState->lastBlockState();
    return (state && applyToBlockState(*state, record)) || applyToBag(record);
}

bool RecordInterpreter::applyToSavedHead(const Record& record) {
    World::SavedHead& head = world->saved_;
    switch (record.opcode) {
    case Opcode::PlayHours: head.playHours = record.number(); break;
    case Opcode::PlayMinutes:
        // The hours must already be in, because the clock is set from both as soon as the minutes
        // arrive: 2 hours and 5 minutes make 125 minutes, or 7,500,000 ms.
        head.playMinutes = record.number();
        game->setPlayTimeMs(PlayTime{head.playHours, head.playMinutes}.toMilliseconds());
        break;
    case Opcode::SavedRoom: head.roomName = world->roomNameById(record.number()); break;
    case Opcode::SavedBlock: head.blockName = world->blockNameById(record.number()); break;
    default: return false;
    }
    return true;
}

/// A saved item is the hero's even when the bag has no room for it.
bool RecordInterpreter::applyToBag(const Record& record) {
    if (record.opcode != Opcode::SavedItem) return bagItem_ && applyToPlacement(*bagItem_, record);
    heroState->addItem(record.number());
    // The place of an item that did not go in must not be given to the one before it.
    bagItem_ = itemWindow->addItemById(record.number()) ? itemWindow->selectedItem() : nullptr;
    return true;
}

}  // namespace tolven
