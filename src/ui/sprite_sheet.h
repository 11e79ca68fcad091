#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "media/display_object.h"

namespace tolven {

struct PlacedSprite {
    std::string_view name;
    Point position;
};

/// The pictures of one part of the interface, by name. Whatever is asked of a picture that the data
/// files lack is left undone, and the rest works on without it.
class SpriteSheet {
public:
    /// An empty object in the place of any of that name.
    DisplayObject& add(std::string_view name);
    DisplayObject* findSprite(std::string_view name);
    void clear() { sprites_.clear(); }

    void place(std::string_view name, Point position);
    void setVisible(std::string_view name, bool visible);
    void setColourKeyed(std::string_view name, bool colourKeyed);

    /// These two draw the picture even when it is hidden.
    void draw(std::string_view name);
    void drawAt(std::string_view name, Point position);
    /// In the order of their names.
    void drawVisible();

private:
    std::map<std::string, DisplayObject, std::less<>> sprites_;
};

}  // namespace tolven
