#pragma once

#include "ui/button.h"
#include "ui/menu_screen_state.h"

namespace tolven {

/// The title: new game, load game and exit.
class StartMenu {
public:
    StartMenu();

    /// One pass. Answers the state that follows.
    MenuScreenState update();
    void draw(SpriteSheet& sprites) const;

private:
    ButtonGroup<MenuScreenState> buttons_;
    /// Only a pointer that comes from empty space is greeted with a sound.
    bool hoverSoundArmed_ = false;
};

}  // namespace tolven
