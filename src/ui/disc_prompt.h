#pragma once

#include <string_view>

#include "core/global.h"
#include "media/display_object.h"
#include "ui/sprite_sheet.h"

namespace tolven {

enum class DiscAnswer { None, Cancel, Ok };

/// Covers the screen and asks for one of the two discs, while its caller searches the drives.
class DiscPrompt {
public:
    void build();
    /// An empty picture for the loader to fill.
    DisplayObject& createImage(std::string_view name) { return images_.add(name); }

    void show(bool secondDisc);
    /// Lights the button under the mouse, and tells whether it was clicked.
    DiscAnswer poll();
    void draw();

private:
    DiscAnswer hover();

    bool secondDiscWanted_ = true;
    DisplayObject overlay_;
    SpriteSheet images_;
};

extern Global<DiscPrompt> discPrompt;

}  // namespace tolven
