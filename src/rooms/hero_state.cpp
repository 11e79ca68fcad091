/*
 * Stores what the player has done and carries: traces, items, the hand, and the outcome of
 * reactions, hot spots and blocks. Reactions read and write it directly, while values from a saved
 * game arrive through the pending keys. Block records are made on first use, and lastBlockState_
 * follows the latest one reached through blockState or findBlockState.
 */
#include "rooms/hero_state.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/lookup.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"

namespace tolven {

Global<HeroState> heroState;

void HeroState::setTrace(int trace, bool permanent) {
    if (permanent) permanentTraces_.insert(trace);
    else passingTrace_ = trace;
}

bool HeroState::hasTrace(int trace) const {
    return permanentTraces_.contains(trace) || passingTrace_ == trace;
}

// An empty list gives true, so a reaction without trace conditions passes.
bool HeroState::hasTraces(std::span<const int> traces) const {
    return std::ranges::all_of(traces, [this](int trace) { return hasTrace(trace); });
}

HeroState::Hand HeroState::isHandItem(int item) {
    // The question also writes: if either the game or the cursor holds nothing, the item is
    // forgotten before the comparison.
    if (!game->hasItemInHand() || !cursorManager->isHolding()) handItem_ = kNoId;
    if (handItem_ == kNoId) return Hand::Empty;
    return handItem_ == item ? Hand::ThatItem : Hand::OtherItem;
}

RoomBlockState& HeroState::blockState(const std::string& blockName) {
    // Elements of a std::map stay in place when others are added, so this pointer holds until the
    // map is cleared.
    lastBlockState_ = &blockStates_[blockName];
    return *lastBlockState_;
}

RoomBlockState* HeroState::currentBlockState() {
    const RoomBlock* block = world->currentBlock();
    return block ? &blockState(block->name()) : nullptr;
}

RoomBlockState* HeroState::findBlockState() {
    RoomBlockState* state = findCurrentBlockState();
    if (state) lastBlockState_ = state;
    return state;
}

RoomBlockState* HeroState::findCurrentBlockState() {
    const RoomBlock* block = world->currentBlock();
    return block ? findIn(blockStates_, block->name()) : nullptr;
}

bool HeroState::isDialogueDone(int process, Case which) const {
    return dialoguesDone_[which].contains(process);
}

void HeroState::setProcessText(int process, Case which, std::string text) {
    texts_[which][process] = std::move(text);
}

std::optional<std::string> HeroState::processText(int process, Case which) const {
    return valueIn(texts_[which], process);
}

std::optional<bool> HeroState::findRectActive(int rect) const {
    return valueIn(rectActive_, rect);
}

// Block records and finished reactions outlast this, just as items, hand and status outlast
// clearAll.
void HeroState::reset() {
    forgetTraces();
    items_.clear();
    handItem_ = kNoId;
    status_ = 0;
}

void HeroState::clearAll() {
    forgetTraces();
    blockStates_.clear();
    // The record it pointed to has just been destroyed with the map.
    lastBlockState_ = nullptr;
    processesDone_.clear();
    itemConditionsMet_.clear();
    dialoguesDone_ = {};
    texts_ = {};
    rectActive_.clear();
    spareValues_.clear();
}

void HeroState::forgetTraces() {
    permanentTraces_.clear();
    passingTrace_.reset();
}

void HeroState::putRectActive(bool active) {
    // A second value without a new key goes under kNoId and leaves the previous hot spot alone.
    setRectActive(std::exchange(keys_.rect, kNoId), active);
}

void HeroState::putProcessText(Case which, std::string text) {
    setProcessText(std::exchange(keys_.text[which], kNoId), which, std::move(text));
}

void HeroState::putSpareValue(int value) {
    spareValues_[std::exchange(keys_.spare, kNoId)] = value;
}

}  // namespace tolven
