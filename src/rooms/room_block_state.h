#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "scenario/ids.h"

namespace tolven {

/// What the player has changed in one block, and what waits there for his next visit. It overrides
/// the scenario's block, which stays as it was written.
class RoomBlockState {
public:
    /// Shows or hides the picture of that name on screen too, unless it is marked.
    void setSpriteVisible(const std::string& name, bool visible);
    std::optional<bool> findSpriteVisible(const std::string& name) const;
    /// The sprites of things that were taken are marked. Shows or hides the sprite with its mark.
    void markSprite(const std::string& name, bool marked);
    bool isSpriteMarked(const std::string& name) const { return markedNames_.contains(name); }

    void setRectActive(const std::string& name, bool active) { rectActive_[name] = active; }
    std::optional<bool> findRectActive(const std::string& name) const;
    void setRectClicked(int rectId, bool clicked) { clickedRects_[rectId] = clicked; }

    /// What waits in the block for the player's next visit.
    struct Pending {
        std::map<std::string, int> events;  ///< By name, with the trace that each earns, if any.
        std::vector<int> dialogueIds;
    };

    /// The trace, if any, is earned when the event runs.
    void addPendingEvent(const std::string& name, int traceId) { pendingEvents_[name] = traceId; }
    void addPendingDialogue(int dialogueId) { pendingDialogues_.push_back(dialogueId); }
    /// Empties both lists.
    Pending takePending();

    const std::map<std::string, int>& pendingEvents() const { return pendingEvents_; }
    const std::vector<int>& pendingDialogues() const { return pendingDialogues_; }
    const std::map<std::string, bool>& spriteVisibility() const { return spriteVisibility_; }
    const std::set<std::string>& markedNames() const { return markedNames_; }
    const std::map<std::string, bool>& rectActive() const { return rectActive_; }
    const std::map<int, bool>& clickedRects() const { return clickedRects_; }

    // A saved game gives a key in one record and its value in the next. None touches the screen.
    void setPendingEventKey(std::string name) { keys_.event = std::move(name); }
    void putPendingEvent(int traceId) { addPendingEvent(keys_.event, traceId); }
    void setSpriteKey(std::string name) { keys_.sprite = std::move(name); }
    void putSpriteVisible(bool visible) { spriteVisibility_[keys_.sprite] = visible; }
    void putMarkedSprite(const std::string& name) { markedNames_.insert(name); }
    void setRectKey(std::string name) { keys_.rect = std::move(name); }
    void putRectActive(bool active) { setRectActive(keys_.rect, active); }
    void setRectIdKey(int rectId) { keys_.rectId = rectId; }
    void putRectClicked(bool clicked) { setRectClicked(keys_.rectId, clicked); }

private:
    struct PendingKeys {
        std::string event;
        std::string sprite;
        std::string rect;
        int rectId = kNoId;
    };

    std::map<std::string, bool> spriteVisibility_;
    std::set<std::string> markedNames_;
    std::map<std::string, bool> rectActive_;
    std::map<int, bool> clickedRects_;
    std::map<std::string, int> pendingEvents_;
    std::vector<int> pendingDialogues_;
    PendingKeys keys_;
};

}  // namespace tolven
