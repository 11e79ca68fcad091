/*
 * Keeps the rooms by name and a pointer to the current one. The block, hot spot and reaction in
 * question are looked up from that pointer on each call, and a gap anywhere in the chain comes out
 * as a null pointer. Selecting a place only changes what is current, while entering one also deals
 * with sounds, disc and pictures.
 */
#include "scenario/world.h"

#include "core/lookup.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"

namespace tolven {

void World::openRoom(const std::string& name) {
    // The name serves as both key and constructor argument. A room that exists is kept as it is,
    // and map elements do not move, so the pointer stays good when more rooms are added.
    currentRoom_ = &rooms_.try_emplace(name, name).first->second;
}

Room* World::findRoom(const std::string& name) {
    return findIn(rooms_, name);
}

RoomBlock* World::findBlock(const std::string& roomName, const std::string& blockName) {
    Room* room = findRoom(roomName);
    return room ? room->findBlock(blockName) : nullptr;
}

RoomBlock* World::currentBlock() {
    return currentRoom_ ? currentRoom_->currentBlock() : nullptr;
}

RoomRect* World::currentRect() {
    RoomBlock* block = currentBlock();
    return block ? block->currentRect() : nullptr;
}

RectProcess* World::currentProcess() {
    RoomRect* rect = currentRect();
    return rect ? rect->currentProcess() : nullptr;
}

bool World::selectRoomAndBlock(const std::string& roomName, const std::string& blockName) {
    Room* room = findRoom(roomName);
    if (!room) return false;
    // The room is current from here on, even if the block is then not found and the result is
    // false.
    currentRoom_ = room;
    return room->selectBlock(blockName);
}

void World::enterRoom(const std::string& roomName, const std::string& blockName) {
    soundManager->stopAllSounds();
    // This needs the old current room, so it must come before the pointer changes below.
    if (const RoomBlock* left = currentBlock()) left->hideAll();
    if (!findBlock(roomName, blockName)) return;

    currentRoom_ = findRoom(roomName);
    if (!resourceLoader->loadRoomDirectories(roomName)) return;  // The player has quit.
    currentRoom_->enterBlock(blockName, true);
    currentRoom_->prepareSounds();
}

void World::enterBlock(const std::string& blockName) {
    if (currentRoom_) currentRoom_->enterBlock(blockName, false);
}

void World::showBlockSprite(const std::string& roomName, const std::string& blockName, int rectId,
                            const std::string& spriteName) {
    if (Room* room = findRoom(roomName)) room->showBlockSprite(blockName, rectId, spriteName);
}

void World::updateCurrentBlock() {
    if (currentRoom_) currentRoom_->updateCurrentBlock();
}

}  // namespace tolven
