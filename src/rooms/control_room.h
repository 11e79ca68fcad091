#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "scenario/ids.h"

namespace tolven {

/// Of the control entries that a reaction or a block has, only the first two ever apply.
constexpr int kControlsApplied = 2;

/// A change to another block, set off by a reaction or by time spent in a block.
struct ControlRoom {
    /// A name is given first, and its value by the next record.
    void setRectName(std::string name) { pendingRectName = std::move(name); }
    void addRectVisibility(bool active) { rectVisibility[pendingRectName] = active; }
    void setSpriteName(std::string name) { pendingSpriteName = std::move(name); }
    void addSpriteVisibility(bool visible) { spriteVisibility[pendingSpriteName] = visible; }

    /// A reaction's way: the change becomes part of the player's progress, and is saved with it.
    void applyThroughHeroState() const;

    std::string roomName;
    std::string blockName;
    std::map<std::string, bool> rectVisibility;
    std::map<std::string, bool> spriteVisibility;
    std::vector<std::string> events;
    int traceId = kNoId;  ///< Earned with each of the events.
    std::vector<int> dialogueIds;
    bool notFlag = false;  ///< Belongs to a reaction's NOT case; makes a timed entry do nothing.

    // Of a timed entry.
    int delayMs = 0;
    std::vector<int> conditionTraces;
    bool spare = false;  ///< Unread.

    std::string pendingRectName;
    std::string pendingSpriteName;
};

}  // namespace tolven
