/*
 * Runs one screen in play: `update` hands the pointer to the hot spots under it, or puts cursor,
 * portrait and message boxes to rest when there are none, and then tries the timed control
 * entries. The add methods leave a pointer to the newest object, which later records fill.
 * Visibility is kept in the block's own entries and passed on to the screen by name. The delays of
 * control entries are measured from `startControlClock`, so it has to be called on entering.
 */
#include "rooms/room_block.h"

#include <cstdint>

#include "core/game.h"
#include "core/lookup.h"
#include "core/screen.h"
#include "core/services.h"
#include "rooms/hero_state.h"
#include "scenario/world.h"
#include "ui/cursor_manager.h"
#include "ui/message_box_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {

void RoomBlock::addRect(int id) {
    // A deque leaves its elements in place when one is added at the end, so pointers to earlier
    // hot spots stay valid.
    currentRect_ = &rects_.emplace_back(id);
}

void RoomBlock::addSprite(const std::string& name) {
    currentSprite_ = &(sprites_[name] = {});
}

void RoomBlock::addAnimation(const std::string& name) {
    currentAnimation_ = &(animations_[name] = {});
}

void RoomBlock::addControl() {
    // Keys run 1, 2, 3 in the order of loading, which `runTimedControls` counts on, and are not
    // reused after an entry is erased.
    controls_.try_emplace(++lastControlKey_);
}

// Null before the first `addControl`, and again once the newest entry has been applied and erased.
ControlRoom* RoomBlock::currentControl() {
    return findIn(controls_, lastControlKey_);
}

void RoomBlock::update() {
    if (!offerPointerToRects()) restOffRects();
    runTimedControls();
}

/// Hot spots that overlap all get their turn, even after one of them has jumped away.
bool RoomBlock::offerPointerToRects() {
    bool onRect = false;
    for (RoomRect& rect : rects_) {
        if (!rect.contains(game->pointerPosition())) continue;
        onRect = true;
        world->exchangeBlockHoverFlag(true);
        currentRect_ = &rect;
        rect.onMouse();
        if (!game->isRunning()) break;  // The player has quit at the disc prompt.
    }
    return onRect;
}

void RoomBlock::restOffRects() {
    // The mosaic counts as a blocker too, and would be gone before its first frame was drawn.
    if (!screen->mosaicRunning()) screen->clearCursorBlockers();
    cursorManager->setKind(CursorKind::Arrow);
    portraitPanel->setState(CursorKind::Arrow);
    // The flag's old value marks the first pass after the pointer left a hot spot, so the idle
    // clock is not restarted on every pass.
    if (world->exchangeBlockHoverFlag(false)) {
        messageBoxManager->clearAllBoxes();
        messageBoxManager->hide();
        restartIdleClock();
    }
    hoverTimersHeld_ = false;
}

void RoomBlock::restartIdleClock() {
    idleClockStart_ = now();
}

void RoomBlock::startControlClock() {
    controlClockStart_ = now();
}

void RoomBlock::runTimedControls() {
    const std::uint32_t timeInBlock = millisecondsSince(controlClockStart_);
    for (int key = 1; key <= kControlsApplied; ++key) {
        const ControlRoom* control = findIn(controls_, key);
        // The delay must be exceeded: with `delayMs` 500 the entry is due at 501. A delay of -1
        // becomes 4294967295 in the cast and never comes due.
        const bool due = control && timeInBlock > static_cast<std::uint32_t>(control->delayMs);
        // An entry whose traces are missing stays for the next pass; an applied one is erased, so
        // that it works once.
        if (due && applyControl(*control)) controls_.erase(key);
    }
}

bool RoomBlock::applyControl(const ControlRoom& control) {
    if (!heroState->hasTraces(control.conditionTraces)) return false;
    RoomBlock* target = world->findBlock(control.roomName, control.blockName);
    // Counts as applied though nothing changes, so the entry is used up.
    if (control.notFlag || !target) return true;

    for (const auto& [name, on] : control.rectVisibility) target->activateRectsNamed(name, on);
    for (const auto& [name, shown] : control.spriteVisibility) target->setVisible(name, shown);
    return true;
}

void RoomBlock::setVisible(const std::string& name, bool visible) {
    if (ItemRecord* sprite = findIn(sprites_, name)) {
        sprite->visible = visible;
        screen->setObjectVisible(LayerKey::Sprites, name, visible);
    } else if (animations_.contains(name) && !hiddenAnimations_.contains(name)) {
        animations_[name].visible = visible;
        screen->setObjectVisible(LayerKey::Animations, name, visible);
    }
}

void RoomBlock::showSprite(int rectId, const std::string& spriteName) {
    markSpriteShown(spriteName);
    if (ItemRecord* sprite = findIn(sprites_, spriteName)) sprite->visible = true;
    heroState->setRectActive(rectId, true);
}

void RoomBlock::markSpriteShown(const std::string& name) const {
    heroState->blockState(name_).setSpriteVisible(name, true);
    // Needed as well, because the state's `setSpriteVisible` leaves the screen alone for a marked
    // sprite.
    screen->setObjectVisible(LayerKey::Sprites, name, true);
}

// The entry's own `visible` value stays as it was.
void RoomBlock::setAnimationShown(const std::string& name, bool shown) {
    if (shown) unhide(name);
    else hiddenAnimations_.insert(name);
    screen->setObjectVisible(LayerKey::Animations, name, shown);
}

void RoomBlock::hideAll() const {
    for (const auto& [name, entry] : sprites_) {
        screen->setObjectVisible(LayerKey::Sprites, name, false);
    }
    for (const auto& [name, entry] : animations_) {
        screen->setObjectVisible(LayerKey::Animations, name, false);
    }
}

void RoomBlock::activateRectsNamed(const std::string& name, bool active) {
    if (name.empty()) return;  // A hot spot without a name cannot be meant.
    for (RoomRect& rect : rects_) {
        if (rect.name() == name && !rect.activeValue()) rect.setActive(active);
    }
}

}  // namespace tolven
