/*
 * Brings a room's pictures from the disc to the screen in two stages. On entering a room,
 * loadRoomDirectories waits for the disc and reads the directories of the room's three files.
 * After that, changeRoomGraphics can run for each view: it clears the room layers, then reads the
 * background and the current block's sprites and animations through those directories. The sprite
 * and animation directories belong to one room at a time, while the background directories stay in
 * a map by room.
 */
#include "media/resource_loader.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "core/services.h"
#include "media/input_devices.h"
#include "platform/code_page.h"
#include "platform/window.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/disc_prompt.h"

namespace tolven {
namespace {

/// A block's sprite or animation as the scenario placed it and as the player has left it.
DisplayObject& addBlockObject(LayerKey layer, const std::string& name, const ItemRecord& entry,
                              const Picture& picture) {
    // The player's record wins over the scenario: a sprite placed as visible but recorded as
    // hidden stays hidden. With no block state, or none for this name, the scenario's value holds.
    const RoomBlockState* state = heroState->findBlockState();
    const auto recorded = state ? state->findSpriteVisible(name) : std::nullopt;

    DisplayObject& object = screen->addObject(layer, name);
    object.createSurface(picture);
    object.setPosition(entry.location);
    object.setVisible(recorded.value_or(entry.visible));
    object.setColourKeyed(entry.colourKeyed);
    return object;
}

}  // namespace

// Names must match exactly; every other room counts as not being on disc two.
bool ResourceLoader::isDiscTwoRoom(const std::string& roomName) {
    // As the scenario spells them, the third too.
    const std::string_view discTwoRooms[] = {"UD지하진입로1"_cp949, "UD지하통로1"_cp949,
                                             "UD자하통로2"_cp949, "UD지하제단"_cp949,
                                             "B3지하동굴통로"_cp949};
    return std::ranges::find(discTwoRooms, roomName) != std::end(discTwoRooms);
}

bool ResourceLoader::loadRoomDirectories(const std::string& roomName) {
    // The old room's directories and layers go before the wait, which draws the screen on each
    // pass. If the player quits, they stay empty.
    roomSprites_ = {};
    roomAnimations_ = {};
    screen->removeRoomLayers();
    if (!waitForDisc(roomName)) {
        game->quit();
        return false;
    }

    const auto read = [&](ResourceKind kind, const char* extension) {
        const std::string fileName = roomName + extension;
        // A file that cannot be read still leaves its path with an empty directory.
        // readBlockPicture needs that path to name the file when a block asks for a picture.
        return readDirectory(kind, game->cdDrive(), fileName, IfMissing::SayNothing)
            .value_or(PictureFile{.path = dataPath(fileName)});
    };
    roomSprites_ = read(ResourceKind::RoomSprites, ".spr");
    roomAnimations_ = read(ResourceKind::RoomAnimations, ".can");
    PictureFile& backgrounds = backgrounds_[roomName];
    // An empty directory counts as not yet read, so a room whose file failed is tried again at the
    // next visit.
    if (backgrounds.directory.empty()) backgrounds = read(ResourceKind::RoomBackground, ".bac");
    backgrounds.drive = game->cdDrive();  // The disc may have come back in another drive.
    return true;
}

// Each pass polls the pointer, looks for the room's background file on the discs, and draws the
// prompt if it is not found. When the disc is there at the first look, the prompt is never drawn.
// Only the first miss is logged, or the log would gain a line on every pass.
bool ResourceLoader::waitForDisc(const std::string& roomName) {
    const std::string path = dataPath(roomName + ".bac");
    for (bool firstLook = true;; firstLook = false) {
        inputDevices->pollPointer();
        cursorManager->setKind(CursorKind::Arrow);
        const bool found = game->locateCdDrive(path);
        screen->setDiscPromptShown(!found);
        if (found) return true;
        if (firstLook) logBadFile(path, "on no disc; waiting for it");

        screen->setDarkRoom(false);  // The dark room that was left would cover the prompt.
        discPrompt->show(isDiscTwoRoom(roomName));
        if (discPrompt->poll() == DiscAnswer::Cancel) return false;
        // Without this check a closed window would leave the loop waiting for a disc.
        if (platform->window().closeRequested()) return false;
        screen->render();
    }
}

void ResourceLoader::changeRoomGraphics(const std::string& backgroundName, bool immediately) {
    // The request is used up by this call even when no mosaic would have run anyway, so it cannot
    // carry over to a later move.
    const bool skipFade = std::exchange(skipFadeOnce_, false);
    const bool mosaic = mosaicOnMove_ && !immediately && !skipFade;

    // The old view has to be captured before its layers are removed, and the transition started
    // only once the new ones are in place.
    if (mosaic) screen->captureLayersToComposition();
    screen->removeRoomLayers();
    loadRoomGraphics(backgroundName);
    if (mosaic) screen->startMosaicTransition();

    const RoomBlock* block = world->currentBlock();
    screen->setDarkRoom(block && block->flashlightAllowed());
}

void ResourceLoader::loadRoomGraphics(const std::string& backgroundName) {
    const RoomBlock* block = world->currentBlock();
    if (!block) return;

    const PictureFile& backgrounds = backgrounds_[world->currentRoom()->name()];
    // A missing background does not stop the block's sprites and animations from loading.
    if (const auto picture = readRecord(backgrounds, backgroundName)) {
        DisplayObject& view = screen->addObject(LayerKey::Background, backgroundName);
        view.createSurface(*picture);
        view.setVisible(true);
    }
    loadBlockSprites(*block);
    loadBlockAnimations(*block);
}

/// A room may do without either file, so one is only missed when a block asks for its pictures.
std::optional<Picture> ResourceLoader::readBlockPicture(const PictureFile& file,
                                                        const std::string& name) {
    // An empty path means that no room's directories have been read, which is not worth a log
    // line.
    if (!file.path.empty() && file.directory.empty()) {
        logBadFile(file.path, "missing or empty, so there is no picture " + name);
    }
    return readRecord(file, name);
}

void ResourceLoader::loadBlockSprites(const RoomBlock& block) const {
    for (const auto& [name, entry] : block.sprites()) {
        const auto picture = readBlockPicture(roomSprites_, name);
        if (!picture) continue;
        DisplayObject& sprite = addBlockObject(LayerKey::Sprites, name, entry, *picture);
        sprite.setSlideDirection(static_cast<SlideDirection>(entry.slideDirection));
        if (entry.slideSteps) sprite.startSlide(*entry.slideSteps);
    }
}

void ResourceLoader::loadBlockAnimations(const RoomBlock& block) const {
    const RoomBlockState* state = heroState->findBlockState();
    for (const auto& [name, entry] : block.animations()) {
        // Marked animations are skipped before the read, so they cost no disc access.
        if (state && state->isSpriteMarked(name)) continue;
        const auto picture = readBlockPicture(roomAnimations_, name);
        if (!picture) continue;
        DisplayObject& animation = addBlockObject(LayerKey::Animations, name, entry, *picture);
        animation.setNotifyAtEnd(entry.removeAtEnd);
        animation.setTicksPerFrame(entry.delayCount);
        animation.setLoop(entry.repeat);
        animation.setLoopPause(entry.loopPauseMs);
    }
}

}  // namespace tolven
