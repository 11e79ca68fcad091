#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "rooms/control_room.h"
#include "rooms/reaction_records.h"
#include "rooms/room_rect.h"

namespace tolven {

/// One screen of a room: its hot spots, the pictures over its background, and its timers. What
/// changes here lasts for the run; the player's own changes go into a RoomBlockState.
class RoomBlock {
public:
    using Entries = std::map<std::string, ItemRecord>;

    explicit RoomBlock(std::string name) : name_(std::move(name)) {}
    RoomBlock(const RoomBlock&) = delete;
    RoomBlock& operator=(const RoomBlock&) = delete;

    /// Also the name of its background.
    const std::string& name() const { return name_; }
    /// Such a block is dark.
    bool flashlightAllowed() const { return flashlightAllowed_; }
    void setFlashlightAllowed(bool allowed) { flashlightAllowed_ = allowed; }
    int footstepSoundId() const { return footstepSoundId_; }
    void setFootstepSoundId(int id) { footstepSoundId_ = id; }

    // Each makes the new object the current one, which the following records fill.
    void addRect(int id);
    void addSprite(const std::string& name);
    void addAnimation(const std::string& name);
    void addControl();
    /// In play, the hot spot that was last under the pointer.
    RoomRect* currentRect() { return currentRect_; }
    ItemRecord* currentSprite() { return currentSprite_; }
    ItemRecord* currentAnimation() { return currentAnimation_; }
    ControlRoom* currentControl();

    // Events and lines that the scenario language can file with a block. Nothing runs them.
    void setAutoEventName(std::string name) { pendingAutoEvent_ = std::move(name); }
    void commitAutoEvent(int traceId) { autoEvents_[pendingAutoEvent_] = traceId; }
    void addAutoDialogue(int dialogueId) { autoDialogues_.push_back(dialogueId); }

    const Entries& sprites() const { return sprites_; }
    const Entries& animations() const { return animations_; }

    /// One pass of room play.
    void update();

    void setVisible(const std::string& name, bool visible);
    /// Brings back a thing that was taken: its sprite and its hot spot.
    void showSprite(int rectId, const std::string& spriteName);
    void markSpriteShown(const std::string& name) const;
    /// An animation hidden this way is passed over by `setVisible`.
    void setAnimationShown(const std::string& name, bool shown);
    void unhide(const std::string& name) { hiddenAnimations_.erase(name); }
    /// Takes its pictures off the screen.
    void hideAll() const;
    /// Only changes hot spots that are not active by default.
    void activateRectsNamed(const std::string& name, bool active);

    /// Hover timers wait until the pointer has once been off all of the block's hot spots.
    bool hoverTimersHeld() const { return hoverTimersHeld_; }
    Tick idleClockStart() const { return idleClockStart_; }
    void restartIdleClock();
    void startControlClock();

private:
    /// False when the pointer is on none.
    bool offerPointerToRects();
    void restOffRects();
    void runTimedControls();
    /// False while the entry's conditions do not hold yet.
    static bool applyControl(const ControlRoom& control);

    std::string name_;
    bool flashlightAllowed_ = false;
    int footstepSoundId_ = 0;

    std::deque<RoomRect> rects_;
    Entries sprites_;
    Entries animations_;
    std::set<std::string> hiddenAnimations_;
    RoomRect* currentRect_ = nullptr;
    ItemRecord* currentSprite_ = nullptr;
    ItemRecord* currentAnimation_ = nullptr;

    std::map<int, ControlRoom> controls_;
    int lastControlKey_ = 0;
    Tick controlClockStart_ = 0;
    Tick idleClockStart_ = 0;
    bool hoverTimersHeld_ = true;

    std::string pendingAutoEvent_;
    std::map<std::string, int> autoEvents_;
    std::vector<int> autoDialogues_;
};

}  // namespace tolven
