/*
 * Draws and moves the picture in the player's hand. Selecting marks the hand as holding even when
 * no picture is found, and the other calls then do nothing.
 */
#include "ui/cursor_images.h"

#include "ui/cursor_manager.h"

namespace tolven {

Global<CursorImages> cursorImages;

void CursorImages::select(std::string_view name) {
    current_ = find(name);
    cursorManager->setHolding();
}

void CursorImages::setPosition(Point position) {
    if (current_) current_->setPosition(position);
}

void CursorImages::drawCurrent() {
    if (current_) current_->update();
}

}  // namespace tolven
