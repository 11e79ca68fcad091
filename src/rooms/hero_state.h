#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "core/global.h"
#include "rooms/cases.h"
#include "rooms/room_block_state.h"
#include "scenario/ids.h"

namespace tolven {

/// The player's progress in one play: all that a saved game has to bring back of the house.
class HeroState {
public:
    /// What the hand holds, compared with the item that a reaction wants.
    enum class Hand { Empty, ThatItem, OtherItem };

    /// A trace is a thing that has happened. Of those that are not permanent only the newest holds.
    void setTrace(int trace, bool permanent);
    bool hasTrace(int trace) const;
    bool hasTraces(std::span<const int> traces) const;

    /// The number of the portrait's animation that shows how the hero feels.
    int status() const { return status_; }
    void setStatus(int status) { status_ = status; }

    void addItem(int item) { items_.insert(item); }
    void removeItem(int item) { items_.erase(item); }
    bool hasItem(int item) const { return items_.contains(item); }
    /// kNoId empties the hand.
    void setHandItem(int item) { handItem_ = item; }
    /// Forgets an item that the player has put away meanwhile.
    Hand isHandItem(int item);

    /// These two make the record if the block has none yet. Null only with no block on screen.
    RoomBlockState& blockState(const std::string& blockName);
    RoomBlockState* currentBlockState();
    /// These two never do; only the first counts as a use for `lastBlockState`.
    RoomBlockState* findBlockState();
    RoomBlockState* findCurrentBlockState();
    RoomBlockState* lastBlockState() { return lastBlockState_; }

    // What became of each reaction and hot spot, by their ids.
    void addProcessDone(int process) { processesDone_.insert(process); }
    bool isProcessDone(int process) const { return processesDone_.contains(process); }
    void addItemConditionMet(int process) { itemConditionsMet_.insert(process); }
    bool isItemConditionMet(int process) const { return itemConditionsMet_.contains(process); }
    void addDialogueDone(int process, Case which) { dialoguesDone_[which].insert(process); }
    bool isDialogueDone(int process, Case which) const;
    /// The part of a line that the hero repeats from then on.
    void setProcessText(int process, Case which, std::string text);
    std::optional<std::string> processText(int process, Case which) const;
    void setRectActive(int rect, bool active) { rectActive_[rect] = active; }
    std::optional<bool> findRectActive(int rect) const;

    /// Takes away the traces, the items and the status.
    void reset();
    /// Takes away the traces, and forgets all that was done in the house.
    void clearAll();

    // For the save writer.
    const std::set<int>& permanentTraces() const { return permanentTraces_; }
    const std::set<int>& processesDone() const { return processesDone_; }
    const std::set<int>& itemConditionsMet() const { return itemConditionsMet_; }
    const std::set<int>& dialoguesDone(Case which) const { return dialoguesDone_[which]; }
    const std::map<int, std::string>& processTexts(Case which) const { return texts_[which]; }
    const std::map<int, bool>& rectActive() const { return rectActive_; }
    const std::map<int, int>& spareValues() const { return spareValues_; }
    const std::map<std::string, RoomBlockState>& blockStates() const { return blockStates_; }

    // A saved game gives a key in one record and its value in the next, which uses the key up.
    void setPendingRectKey(int rect) { keys_.rect = rect; }
    void putRectActive(bool active);
    void setPendingTextKey(Case which, int process) { keys_.text[which] = process; }
    void putProcessText(Case which, std::string text);
    void setPendingSpareKey(int key) { keys_.spare = key; }
    void putSpareValue(int value);

private:
    struct PendingKeys {
        int rect = kNoId;
        Cases<int> text{kNoId, kNoId};
        int spare = kNoId;
    };

    void forgetTraces();

    std::set<int> permanentTraces_;
    std::optional<int> passingTrace_;
    std::set<int> items_;
    int handItem_ = kNoId;
    int status_ = 0;

    std::map<std::string, RoomBlockState> blockStates_;
    RoomBlockState* lastBlockState_ = nullptr;
    std::set<int> processesDone_;
    std::set<int> itemConditionsMet_;
    Cases<std::set<int>> dialoguesDone_;
    Cases<std::map<int, std::string>> texts_;
    std::map<int, bool> rectActive_;
    std::map<int, int> spareValues_;  ///< Only carried from one saved game to the next.
    PendingKeys keys_;
};

extern Global<HeroState> heroState;

}  // namespace tolven
