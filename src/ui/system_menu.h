#pragma once

#include "ui/button.h"
#include "ui/menu_screen_state.h"

namespace tolven {

/// The menu in play: save, load, options, back to the game and quit to the title.
class SystemMenu {
public:
    SystemMenu();

    /// One pass. Answers the state that follows. It acts on the press, not on the release.
    MenuScreenState update();
    void draw(SpriteSheet& sprites) const;

private:
    ButtonGroup<MenuScreenState> buttons_;
};

}  // namespace tolven
