#include "ui/cursor_manager.h"

#include "core/game.h"
#include "media/input_devices.h"
#include "rooms/hero_state.h"
#include "ui/cursor_images.h"

namespace tolven {

Global<CursorManager> cursorManager;

CursorSprite& CursorManager::createSprite(std::string_view name) {
    return (name == "mouse" ? arrow_ : light_) = {};
}

CursorKind CursorManager::mapKind(int number) {
    const bool known = number >= 0 && number <= static_cast<int>(CursorKind::Wave);
    return known ? static_cast<CursorKind>(number) : CursorKind::Arrow;
}

void CursorManager::reset() {
    holding_ = false;
    sceneMode_ = false;
    setKind(CursorKind::Arrow);
}

void CursorManager::draw(bool lit) {
    if (holding_ && !sceneMode_ && inputDevices->rightClicked()) putHeldItemAway();
    placeSprites(lit);

    if (holding_ && cursorImages->hasCurrent()) cursorImages->drawCurrent();
    else if (lit && !holding_) light_.drawLight();
    else arrow_.update();
}

void CursorManager::drawArrow() {
    placeSprites(false);
    arrow_.update();
}

void CursorManager::placeSprites(bool lit) {
    const Point position = inputDevices->mousePosition();
    arrow_.setPosition(position);
    if (lit) light_.setPosition(position);
    if (holding_) cursorImages->setPosition(position);
}

/// The game's hand is emptied too. This right click is only seen where the game's own right-click
/// cycle does not run, such as at the take-item question, and would otherwise leave the game
/// counting an item in the hand that nobody sees: the bag, the documents and every hot spot that
/// asks for no item would ignore the player until another right click.
void CursorManager::putHeldItemAway() {
    heroState->setHandItem(kNoId);
    holding_ = false;
    if (game->hasItemInHand()) game->emptyHand();
}

}  // namespace tolven
