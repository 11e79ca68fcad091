#include "rooms/room.h"

#include "core/game.h"
#include "core/lookup.h"
#include "media/resource_loader.h"
#include "media/sound_manager.h"
#include "rooms/event_runner.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"

namespace tolven {
namespace {

/// The lists are emptied as they are taken, so that the block runs them once. Nothing run here
/// touches them again: a block's queue grows only by a reaction's control entries or by reading a
/// saved game, and these events play no reaction and read no game.
void runWhatWaited(RoomBlockState& state) {
    const auto [events, dialogueIds] = state.takePending();
    for (const auto& [event, trace] : events) {
        if (!event.empty()) eventRunner->runEvent(event);
        if (trace != kNoId) heroState->setTrace(trace, true);
    }
    for (const int dialogueId : dialogueIds) eventRunner->showDialogue(dialogueId);
}

}  // namespace

void Room::addBlock(const std::string& name) {
    blocks_.erase(name);
    currentBlock_ = &blocks_.try_emplace(name, name).first->second;
}

RoomBlock* Room::findBlock(const std::string& name) {
    return findIn(blocks_, name);
}

bool Room::selectBlock(const std::string& name) {
    RoomBlock* block = findBlock(name);
    if (block) currentBlock_ = block;
    return block != nullptr;
}

void Room::enterBlock(const std::string& name, bool immediately) {
    if (!selectBlock(name)) return;
    RoomBlock& block = *currentBlock_;

    resourceLoader->changeRoomGraphics(name, immediately);
    if (RoomBlockState* state = heroState->findCurrentBlockState()) runWhatWaited(*state);
    block.startControlClock();
    if (!block.flashlightAllowed()) game->forceFlashlightOff();
    world->setStepSound(world->findStepSound(block.footstepSoundId()).value_or(""));
    block.restartIdleClock();
}

void Room::updateCurrentBlock() {
    if (currentBlock_) currentBlock_->update();
}

void Room::showBlockSprite(const std::string& blockName, int rectId,
                           const std::string& spriteName) {
    if (RoomBlock* block = findBlock(blockName)) block->showSprite(rectId, spriteName);
}

void Room::prepareSounds() const {
    if (!soundCues_.empty()) soundManager->forgetBgm();
}

}  // namespace tolven
