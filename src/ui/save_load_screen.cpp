/*
 * Shows the save slots and turns a click on a slot's picture into a save or a load, depending on
 * the mode. What it knows of the slots is a copy in slots_: build fills it from the disk, so it
 * has to run before the first pass, and a successful save refreshes just its own slot. A slot
 * counts as filled when it has a play time; the picture is optional. During a save the play time
 * comes back through setSlotPlayTime, which must be called before saveState returns.
 */
#include "ui/save_load_screen.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/input_devices.h"
#include "media/resource_loader.h"
#include "scenario/record_text.h"
#include "scenario/world.h"

namespace tolven {
namespace {

struct SlotLayout {
    std::string_view saveFileName;
    std::string_view thumbnailFileName;
    Point framePosition;
    Point playTimePosition;
};

// The index is the slot number and must match kPictureButtons, whose values are used as indexes
// here and in slots_.
constexpr SlotLayout kSlots[SaveLoadScreen::kSlotCount] = {
    {"savedata1.dat", "savebmp1.spr", {178, 130}, {250, 172}},
    {"savedata2.dat", "savebmp2.spr", {178, 231}, {250, 274}},
    {"savedata3.dat", "savebmp3.spr", {178, 333}, {250, 376}},
};

// Of a slot only the picture takes clicks.
constexpr Button<std::size_t> kPictureButtons[SaveLoadScreen::kSlotCount] = {
    {0, "empty", "empty", {381, 140, 509, 217}},
    {1, "empty", "empty", {381, 241, 509, 318}},
    {2, "empty", "empty", {381, 343, 509, 420}},
};

constexpr Point kHeadingPosition{194, 20};
constexpr Point kTitleHeadingPosition{400, 11};

/// None for a slot that is empty, or that must pass for empty.
std::optional<SaveSummary> readSummaryFile(std::string_view fileName) {
    const std::string path = dataPath(fileName);
    const auto file = platform->files().open(Drive::gameFolder(), path);
    // A missing file is the normal empty slot, so nothing is logged, unlike in the cases below.
    if (!file) return std::nullopt;
    if (!platform->files().isWritable(path)) {
        logBadFile(path, "cannot be opened for writing");
        return std::nullopt;
    }

    // Each step runs only if the one before gave a result, so a failure in reading, decoding or
    // parsing ends in the same single log entry.
    const auto bytes = file->readRange(0, file->size());
    const auto text = bytes ? recordTextOf(*bytes) : std::nullopt;
    const auto summary = text ? readSlotSummary(*text) : std::nullopt;
    if (!summary) logBadFile(path, "not a saved game");
    return summary;
}

void drawHeading(SpriteSheet& sprites, MenuScreenState mode) {
    if (mode == MenuScreenState::LoadFromTitle) {
        sprites.draw("mmback");
        sprites.drawAt("titleloadgame", kTitleHeadingPosition);
    } else {
        sprites.draw("back");
        sprites.drawAt(mode == MenuScreenState::Save ? "tsavegame" : "tloadgame", kHeadingPosition);
    }
}

}  // namespace

SaveLoadScreen::SaveLoadScreen() : pictureButtons_(kPictureButtons) {}

void SaveLoadScreen::build() {
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) slots_[slot] = readSlot(slot);
}

SaveLoadScreen::Slot SaveLoadScreen::readSlot(std::size_t slot) {
    const auto summary = readSummaryFile(kSlots[slot].saveFileName);
    if (!summary) return {};
    Slot contents{.playTime = summary->playTime};
    // The play time alone makes the slot loadable, so a summary that names no block still gives a
    // filled slot, only without a picture.
    if (summary->namesBlock) {
        ResourceLoader::loadSaveThumbnail(kSlots[slot].thumbnailFileName, contents.thumbnail);
    }
    return contents;
}

MenuScreenState SaveLoadScreen::update(MenuScreenState mode) {
    const auto slot = pictureButtons_.hitTest(game->pointerPosition());
    // Leaving comes before the left button, so a pass with both neither saves nor loads.
    if (inputDevices->rightHeld()) {
        inputDevices->mouse().clearClicks();
        return mode == MenuScreenState::LoadFromTitle ? MenuScreenState::Title
                                                      : MenuScreenState::SystemMenu;
    }
    if (!inputDevices->leftClicked()) return mode;
    // Cleared even when the click missed every picture.
    inputDevices->mouse().clearClicks();
    if (!slot) return mode;

    if (mode == MenuScreenState::Save) {
        saveSlot(*slot);
    } else if (slots_[*slot].playTime) {
        // The data must be loaded before the saved game is. If that fails the title follows; if
        // only the slot fails, the screen stays as it is.
        if (!game->loadDataOnce()) return MenuScreenState::Title;
        if (loadSlot(*slot)) return MenuScreenState::BackToGame;
    }
    return mode;
}

DisplayObject SaveLoadScreen::captureSlotThumbnail(StagedFile& file) {
    DisplayObject background;
    ResourceLoader::writeSaveThumbnail(world->currentRoom()->name(), world->currentBlock()->name(),
                                       background, file);
    DisplayObject thumbnail;
    thumbnail.createBlackSurface(kThumbnailSize);
    // Only the top left part of the background, at the size of the thumbnail, is kept for the
    // slot.
    background.copyInto({0, 0, kThumbnailSize.width, kThumbnailSize.height}, thumbnail);
    return thumbnail;
}

/// Both files are on the disk before either takes its place. The saved game decides: it does
/// without a picture, but is not left with the picture of the game before it.
void SaveLoadScreen::saveSlot(std::size_t slot) {
    // The capture below reads the name of the block through this pointer.
    if (!world->currentBlock()) return;
    StagedFile thumbnailFile(platform->files(), dataPath(kSlots[slot].thumbnailFileName));
    DisplayObject thumbnail = captureSlotThumbnail(thumbnailFile);
    // Emptied first, so that a time left from an earlier save cannot be shown for this one.
    writtenPlayTime_.reset();
    if (!world->saveState(kSlots[slot].saveFileName)) return;

    // A save that failed leaves the slot showing the game that it still holds.
    slots_[slot] = {.playTime = writtenPlayTime_};
    if (thumbnailFile.commit()) {
        slots_[slot].thumbnail = std::move(thumbnail);
    } else {
        logBadFile(thumbnailFile.path(), "could not be made; the game is saved without it");
        // Removes the picture of the earlier game, which would otherwise be loaded for this save
        // by the next build.
        platform->files().remove(thumbnailFile.path());
    }
}

bool SaveLoadScreen::loadSlot(std::size_t slot) {
    return game->loadGame(kSlots[slot].saveFileName);
}

void SaveLoadScreen::draw(SpriteSheet& sprites, MenuScreenState mode) {
    drawHeading(sprites, mode);
    for (const SlotLayout& layout : kSlots) sprites.drawAt("windo", layout.framePosition);
    pictureButtons_.draw(sprites);

    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        auto& [playTime, thumbnail] = slots_[slot];
        // An empty slot keeps its frame, drawn above, but gets no picture or clock.
        if (!playTime) continue;
        thumbnail.setPosition(kPictureButtons[slot].position());
        thumbnail.update();
        drawClock(kSlots[slot].playTimePosition, playTime->hours, playTime->minutes);
    }
}

}  // namespace tolven
