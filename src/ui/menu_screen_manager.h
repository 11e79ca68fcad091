#pragma once

#include <string_view>

#include "core/global.h"
#include "ui/menu_screen_state.h"
#include "ui/options_screen.h"
#include "ui/save_load_screen.h"
#include "ui/sprite_sheet.h"
#include "ui/start_menu.h"
#include "ui/system_menu.h"

namespace tolven {

/// The pages that take the place of the play screen, and the way from one to the next.
class MenuScreenManager {
public:
    /// One pass; the very first shows the title. False once the player has chosen to exit.
    bool run();
    void draw();

    void setNextState(MenuScreenState state) { nextState_ = state; }
    /// The save writer tells the slot that it is filling the play time that it wrote.
    void setSlotPlayTime(PlayTime playTime) { saveLoadScreen_.setSlotPlayTime(playTime); }

    /// An empty picture for the loader to fill.
    DisplayObject& registerSprite(std::string_view name) { return sprites_.add(name); }

private:
    void init();
    /// Answers the state that follows.
    MenuScreenState runCurrentState();
    MenuScreenState runTitle();
    void rebuildSaveLoadScreen();
    MenuScreenState runSaveLoadScreen();
    MenuScreenState startNewGame();
    void showLoadingIndicator();
    static MenuScreenState backToGame();
    static MenuScreenState quitToTitle();

    bool menuScreensUnbuilt_ = true;
    bool titleMusicPending_ = true;
    MenuScreenState currentState_ = MenuScreenState::SystemMenu;
    MenuScreenState nextState_ = MenuScreenState::SystemMenu;

    SpriteSheet sprites_;
    StartMenu startMenu_;
    SystemMenu systemMenu_;
    OptionsScreen optionsScreen_;
    SaveLoadScreen saveLoadScreen_;
};

extern Global<MenuScreenManager> menuScreenManager;

}  // namespace tolven
