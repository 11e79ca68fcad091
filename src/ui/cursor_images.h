#pragma once

#include <string>

#include "core/global.h"
#include "media/display_object.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// The pictures that take the arrow's place while the player holds something.
class CursorImages {
public:
    /// An empty picture in the place of any of that name.
    DisplayObject& add(const std::string& name) { return images_.add(name); }
    DisplayObject* find(const std::string& name) { return images_.findSprite(name); }

    /// Puts the picture into the player's hand. With an unknown name he holds the arrow.
    void select(const std::string& name);
    bool hasCurrent() const { return current_ != nullptr; }
    void setPosition(Point position);
    void drawCurrent();

private:
    SpriteSheet images_;
    DisplayObject* current_ = nullptr;
};

extern Global<CursorImages> cursorImages;

}  // namespace tolven
