#pragma once

#include <string_view>

#include "core/global.h"
#include "media/display_object.h"
#include "ui/sprite_sheet.h"

namespace tolven {

/// The pictures that take the arrow's place while the player holds something.
class CursorImages {
public:
    /// An empty picture in the place of any of that name.
    DisplayObject& add(std::string_view name) { return images_.add(name); }
    DisplayObject* find(std::string_view name) { return images_.findSprite(name); }

    /// Puts the picture into the player's hand. With an unknown name he holds the arrow.
    void select(std::string_view name);
    bool hasCurrent() const { return current_ != nullptr; }
    void setPosition(Point position);
    void drawCurrent();

private:
    SpriteSheet images_;
    DisplayObject* current_ = nullptr;
};

extern Global<CursorImages> cursorImages;

}  // namespace tolven
