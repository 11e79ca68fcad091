/*
 * Keeps sprites in a map by name and passes each request on to the sprite found, doing nothing
 * when there is none. Position and visibility are stored in the sprite itself, so they last from
 * one call to the next.
 */
#include "ui/sprite_sheet.h"

#include "core/lookup.h"

namespace tolven {

DisplayObject& SpriteSheet::add(std::string_view name) {
    // The reference stays good while other names are added, but not after clear.
    return sprites_.insert_or_assign(std::string(name), DisplayObject{}).first->second;
}

DisplayObject* SpriteSheet::findSprite(std::string_view name) {
    return findIn(sprites_, name);
}

void SpriteSheet::place(std::string_view name, Point position) {
    if (DisplayObject* sprite = findSprite(name)) sprite->setPosition(position);
}

void SpriteSheet::setVisible(std::string_view name, bool visible) {
    if (DisplayObject* sprite = findSprite(name)) sprite->setVisible(visible);
}

void SpriteSheet::setColourKeyed(std::string_view name, bool colourKeyed) {
    if (DisplayObject* sprite = findSprite(name)) sprite->setColourKeyed(colourKeyed);
}

void SpriteSheet::draw(std::string_view name) {
    if (DisplayObject* sprite = findSprite(name)) sprite->update();
}

void SpriteSheet::drawAt(std::string_view name, Point position) {
    // The move is lasting: a later draw of this name uses this position.
    place(name, position);
    draw(name);
}

void SpriteSheet::drawVisible() {
    for (auto& [name, sprite] : sprites_) {
        if (sprite.isVisible()) sprite.update();
    }
}

}  // namespace tolven
