#pragma once

#include <string_view>

#include "core/global.h"
#include "ui/cursor_sprite.h"

namespace tolven {

/// What follows the mouse: the thing in the player's hand, the flashlight's beam, or the arrow.
class CursorManager {
public:
    /// A fresh arrow for the name "mouse", a fresh beam for any other.
    CursorSprite& createSprite(std::string_view name);
    /// The arrow.
    CursorSprite& cursorSprite() { return arrow_; }
    void setKind(CursorKind kind) { arrow_.setKind(kind); }
    /// The kind of a scenario's cursor number; the normal arrow for an unknown one.
    static CursorKind mapKind(int number);

    void setHolding() { holding_ = true; }
    void clearHolding() { holding_ = false; }
    bool isHolding() const { return holding_; }
    /// In a puzzle it is the puzzle that decides what a right click does to the thing held.
    void setSceneMode() { sceneMode_ = true; }
    /// The normal arrow, an empty hand, and no scene.
    void reset();

    void draw(bool lit);
    /// The arrow, whatever the hand holds.
    void drawArrow();
    /// The beam where it was last, for while the player reads.
    void drawLight() { light_.drawLight(); }

private:
    void placeSprites(bool lit);
    void putHeldItemAway();

    CursorSprite arrow_;
    CursorSprite light_;
    bool holding_ = false;
    bool sceneMode_ = false;
};

extern Global<CursorManager> cursorManager;

}  // namespace tolven
