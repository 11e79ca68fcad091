#pragma once

#include <map>
#include <string>

#include "media/display_object.h"

namespace tolven {

/// The layers of the room view, from the back to the front.
enum class LayerKey { Background = 0, Sprites = 3, Animations = 4 };

/// The pictures of one layer. The visible ones are drawn in the order of their names.
class Layer {
public:
    /// An empty object in the place of any of that name.
    DisplayObject& add(const std::string& name);
    DisplayObject* find(const std::string& name);
    void setVisible(const std::string& name, bool visible);

    void draw();
    void drawTranslucent(int level);
    void drawToComposition();
    void drawToRoomSnapshot();
    void drawWithRipple(bool rippling);

private:
    template <class Draw>
    void forEachVisible(Draw draw);

    std::map<std::string, DisplayObject> objects_;
};

}  // namespace tolven
