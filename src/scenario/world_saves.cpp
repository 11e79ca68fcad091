/*
 * Turns the running game into record text and back. For saving, describePlay collects the state of
 * the game, the hero and the interface into a SaveText, which is checked and then written through
 * a staged file. Loading has two steps: readSavedGame reads and checks without touching the play,
 * so the caller can still tear the old one down, and loadSavedGame then applies the records and
 * enters the saved place. Both directions use the same test that the text names a block of this
 * house.
 */
#include "scenario/world.h"

#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/sound_manager.h"
#include "platform/staged_file.h"
#include "rooms/hero_state.h"
#include "scenario/record_text.h"
#include "scenario/save_summary.h"
#include "scenario/save_text.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/menu_screen_manager.h"

namespace tolven {
namespace {

// The type of the values picks the overload of add. Each value is an entry of its own, so a text
// that cannot be written is left out without stopping the ones after it.
template <class Values>
void addEach(SaveText& save, Opcode opcode, const Values& values) {
    for (const auto& value : values) save.add(opcode, value);
}

template <class Table>
void addTable(SaveText& save, Opcode keyOpcode, Opcode valueOpcode, const Table& table) {
    // One entry for both records: if either text cannot be written, no key is left to meet the
    // value of the next pair.
    for (const auto& [key, value] : table) save.addEntry({{keyOpcode, key}, {valueOpcode, value}});
}

/// The save slots read no further than these four records.
void addHead(SaveText& save) {
    const PlayTime playTime = PlayTime::fromMilliseconds(game->playTimeMs());
    save.add(Opcode::PlayHours, playTime.hours);
    save.add(Opcode::PlayMinutes, playTime.minutes);
    menuScreenManager->setSlotPlayTime(playTime);
    // Room and block are used without a test here, because saveState has already turned back when
    // there is no current block.
    save.add(Opcode::SavedRoom, world->roomIdByName(world->currentRoom()->name()));
    save.add(Opcode::SavedBlock, world->blockIdByName(world->currentBlock()->name()));
}

void addSoundsAndCountdown(SaveText& save) {
    // An empty name means that no music is set, and then neither record is written. The looping
    // flag is stored as a number, 1 or 0.
    if (const std::string music = soundManager->currentMusicName(); !music.empty()) {
        save.addEntry(
            {{Opcode::SavedBgm, music}, {Opcode::SavedBgmLooping, soundManager->isMusicLooping()}});
    }
    save.add(Opcode::SavedStepSound, world->stepSound());
    // A countdown that cannot be paused is not saved, even while it runs.
    if (game->countdownRunning() && game->countdownPausable()) {
        save.add(Opcode::SavedCountdown, static_cast<int>(screen->countdownRemaining()));
    }
}

void addReactions(SaveText& save, const HeroState& hero) {
    addTable(save, Opcode::SpareKey, Opcode::SpareValue, hero.spareValues());
    addEach(save, Opcode::OkDialogueDone, hero.dialoguesDone(Case::Ok));
    addEach(save, Opcode::ItemConditionMet, hero.itemConditionsMet());
    addEach(save, Opcode::NotDialogueDone, hero.dialoguesDone(Case::Not));
    addTable(save, Opcode::NotProcessTextKey, Opcode::NotProcessText, hero.processTexts(Case::Not));
    addTable(save, Opcode::OkProcessTextKey, Opcode::OkProcessText, hero.processTexts(Case::Ok));
    addTable(save, Opcode::HeroRectKey, Opcode::HeroRectActive, hero.rectActive());
    addEach(save, Opcode::ProcessDone, hero.processesDone());
}

void addBlockState(SaveText& save, const std::string& blockName, const RoomBlockState& state) {
    // Without its name, the block's changes would be loaded into the block before it.
    if (!save.add(Opcode::BlockState, blockName)) return;
    // These records carry no block name of their own. They belong to the block named last, so they
    // must follow it directly.
    addEach(save, Opcode::PendingDialogue, state.pendingDialogues());
    addTable(save, Opcode::PendingEventKey, Opcode::PendingEvent, state.pendingEvents());
    addTable(save, Opcode::StateSpriteKey, Opcode::StateSpriteVisible, state.spriteVisibility());
    addEach(save, Opcode::StateMarkedSprite, state.markedNames());
    addTable(save, Opcode::StateRectKey, Opcode::StateRectActive, state.rectActive());
    addTable(save, Opcode::StateClickedKey, Opcode::StateClicked, state.clickedRects());
}

void addDocuments(SaveText& save) {
    for (const auto& [kind, document] : documentViewer->documents()) {
        for (const auto& [itemName, item] : document.pages()) {
            // Only the item's number is saved, not the kind of document it was filed under nor its
            // pages.
            save.add(Opcode::SavedDocument, world->itemIdByName(itemName));
        }
    }
}

void addFlashlightAndGum(SaveText& save) {
    // Neither record is written when there is nothing to tell, so a save without them means no
    // flashlight and no gum.
    if (interfaceBar->isFlashlightOwned()) save.add(Opcode::SavedFlashlight, 1);
    if (interfaceBar->isChewing()) save.add(Opcode::SavedChewing, interfaceBar->chewingElapsed());
}

void addBagItem(SaveText& save, const Item& item) {
    // The item's number goes first, and the placement records after it do not repeat which item
    // they are about.
    save.add(Opcode::SavedItem, world->itemIdByName(item.name()));
    const auto& [roomName, blockName, rectId, spriteName] = item.placement();
    // Each part of the placement is written only if it is set, so an item may have all four
    // records, some or none.
    if (!roomName.empty()) save.add(Opcode::ItemRoom, world->roomIdByName(roomName));
    if (!blockName.empty()) save.add(Opcode::ItemBlock, world->blockIdByName(blockName));
    if (!spriteName.empty()) save.add(Opcode::ItemSprite, spriteName);
    if (rectId != kNoId) save.add(Opcode::ItemRectId, rectId);
}

SaveText describePlay() {
    SaveText save;
    // The order matters. The head must come first for the save slots, and the state of the blocks
    // stands before the record that opens the hero's part.
    addHead(save);
    addSoundsAndCountdown(save);
    addReactions(save, *heroState);
    for (const auto& [name, state] : heroState->blockStates()) addBlockState(save, name, state);

    save.addStructural(Opcode::SavedHero);
    addEach(save, Opcode::SavedTrace, heroState->permanentTraces());
    addDocuments(save);
    addFlashlightAndGum(save);
    for (const auto& [name, item] : itemWindow->items()) addBagItem(save, *item);
    save.add(Opcode::SavedStatus, heroState->status());
    save.addStructural(Opcode::FileEnd);
    return save;
}

/// What the text's last record of that opcode sets.
std::optional<int> lastId(std::string_view text, Opcode opcode) {
    // A later record replaces an earlier one, but one without a number does not count: room 4
    // followed by room 7 gives 7, and room 4 followed by kNoId still gives 4.
    std::optional<int> id;
    RecordReader reader(text);
    while (const auto record = reader.next()) {
        // Structural records are ruled out first, before opcode and number are looked at.
        if (!record->structural && record->opcode == opcode && record->number() != kNoId) {
            id = record->number();
        }
    }
    return id;
}

bool namesPlaceInHouse(std::string_view text) {
    const auto room = lastId(text, Opcode::SavedRoom);
    const auto block = lastId(text, Opcode::SavedBlock);
    return room && block &&
           world->findBlock(world->roomNameById(*room), world->blockNameById(*block));
}

}  // namespace

bool World::saveState(std::string_view fileName) {
    // With no block on screen there is no place to save, and addHead relies on this test. The
    // player is not told in this case.
    if (!currentBlock()) return false;
    const SaveText save = describePlay();
    // Damaged name tables must not trade the slot's game for one that could never be loaded.
    if (!namesPlaceInHouse(save.text())) {
        showFailure("File Write Error", dataPath(fileName) + ": this place has no number");
        return false;
    }

    StagedFile file(platform->files(), dataPath(fileName));
    // Entries left out do not stop the save. They are only logged, and the rest is written.
    for (const std::string& entry : save.entriesLeftOut()) {
        logBadFile(file.path(), "left out, as it would not read back: " + entry);
    }

    if (file.write(recordTextFile(save.text())) == StagedFile::Result::CannotOpen) {
        showFailure("file open error", file.path());
        return false;
    }
    // The slot gets its new contents only here. Until then it holds the game it had before.
    if (!file.commit()) {
        showFailure("File Write Error", file.path());
        return false;
    }
    return true;
}

std::optional<World::SavedGame> World::readSavedGame(std::string_view fileName) {
    auto text = readRecordText(fileName);
    if (!text) return std::nullopt;

    // Tested before a single record is applied, so a file that does not fit leaves the running
    // game as it is.
    if (!namesPlaceInHouse(*text)) {
        showFailure("file open error", dataPath(fileName) + " names no place of this house");
        return std::nullopt;
    }
    return SavedGame{dataPath(fileName), std::move(*text)};
}

void World::loadSavedGame(const SavedGame& savedGame) {
    // The records come first because they fill in saved_, which names the place to enter.
    applyRecords(savedGame.text);
    enterRoom(saved_.roomName, saved_.blockName);
}

}  // namespace tolven
