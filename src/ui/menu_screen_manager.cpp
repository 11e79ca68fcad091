/*
 * Runs the menu screens as a state machine. In each pass run makes the next state current, lets
 * runCurrentState carry it out and keeps the answer for the following pass. Some states run a
 * page, whose update names the state to follow; others, such as NewGame and BackToGame, do one job
 * and move on. draw goes by currentState_, so it shows the page of the latest pass and not the one
 * to come.
 */
#include "ui/menu_screen_manager.h"

#include <utility>

#include "core/game.h"
#include "core/screen.h"
#include "media/sound_manager.h"
#include "rooms/event_runner.h"
#include "ui/interface_bar.h"
#include "ui/loading_indicator.h"

namespace tolven {

Global<MenuScreenManager> menuScreenManager;

namespace {

constexpr std::string_view kOpaqueSprites[] = {"back", "mmback", LoadingIndicator::kSpriteName};

constexpr bool showsSlots(MenuScreenState state) {
    return state == MenuScreenState::Save || state == MenuScreenState::Load ||
           state == MenuScreenState::LoadFromTitle;
}

}  // namespace

bool MenuScreenManager::run() {
    if (menuScreensUnbuilt_) init();
    currentState_ = nextState_;
    // The answer overwrites nextState_, so a setNextState call made while a state is carried out
    // is lost; one made between passes counts.
    nextState_ = runCurrentState();
    // The slots are built afresh on entry from another page, ahead of their first update in the
    // next pass. A move among the three slot states keeps the page.
    if (showsSlots(nextState_) && !showsSlots(currentState_)) rebuildSaveLoadScreen();
    return currentState_ != MenuScreenState::Exit;
}

void MenuScreenManager::init() {
    for (const std::string_view name : kOpaqueSprites) sprites_.setColourKeyed(name, false);
    OptionsScreen::prepare(sprites_);
    menuScreensUnbuilt_ = false;
    // This replaces the SystemMenu default, and any state set before the first pass.
    nextState_ = MenuScreenState::Title;
}

MenuScreenState MenuScreenManager::runCurrentState() {
    switch (currentState_) {
    case MenuScreenState::Title: return runTitle();
    case MenuScreenState::SystemMenu: return systemMenu_.update();
    case MenuScreenState::Options: return optionsScreen_.update();
    case MenuScreenState::Save:
    case MenuScreenState::Load:
    case MenuScreenState::LoadFromTitle: return runSaveLoadScreen();
    case MenuScreenState::NewGame: return startNewGame();
    case MenuScreenState::BackToGame: return backToGame();
    case MenuScreenState::QuitToTitle: return quitToTitle();
    // The break leads to the return below, so the state stays Exit and run answers false.
    case MenuScreenState::Exit: game->quit(); break;
    }
    return currentState_;
}

MenuScreenState MenuScreenManager::runTitle() {
    // The flag is true at the start and again after startNewGame, so the music is started by one
    // title pass and not again by those that follow.
    if (std::exchange(titleMusicPending_, false)) soundManager->playBgm("bgmop", true);
    return startMenu_.update();
}

void MenuScreenManager::rebuildSaveLoadScreen() {
    saveLoadScreen_ = {};
    saveLoadScreen_.build();
}

MenuScreenState MenuScreenManager::runSaveLoadScreen() {
    const MenuScreenState next = saveLoadScreen_.update(currentState_);
    if (next != MenuScreenState::BackToGame) return next;
    // The loaded game runs already. When the menus next open, a frame may come before their first
    // pass, and it must not show the slots.
    currentState_ = MenuScreenState::SystemMenu;
    return MenuScreenState::SystemMenu;
}

MenuScreenState MenuScreenManager::startNewGame() {
    if (!game->isDataNotLoaded()) interfaceBar->bagAnimation().reset();
    soundManager->stopSound(Channel::Music, {});
    titleMusicPending_ = true;
    eventRunner->playMovie("opening");

    // The picture has to be rendered before newGame, because nothing more is drawn here until that
    // call returns.
    showLoadingIndicator();
    return game->newGame() ? MenuScreenState::SystemMenu : MenuScreenState::Title;
}

void MenuScreenManager::showLoadingIndicator() {
    screen->beginLoading();
    // Twice, since the first frame after a movie is not presented.
    for (int frame = 0; frame < 2; ++frame) {
        LoadingIndicator::draw(sprites_);
        screen->render();
    }
}

MenuScreenState MenuScreenManager::backToGame() {
    game->hideMenuScreens();
    game->resumeCountdown();
    // The menus are hidden by now, so this is the page they open with next time, unless
    // setNextState names another.
    return MenuScreenState::SystemMenu;
}

MenuScreenState MenuScreenManager::quitToTitle() {
    game->endSession();
    game->showMenuScreens();
    return MenuScreenState::Title;
}

void MenuScreenManager::draw() {
    // Until the first run the sprites have not been prepared. Later on, a state without a page,
    // such as NewGame, draws nothing.
    if (menuScreensUnbuilt_) return;
    if (currentState_ == MenuScreenState::Title) startMenu_.draw(sprites_);
    else if (currentState_ == MenuScreenState::SystemMenu) systemMenu_.draw(sprites_);
    else if (currentState_ == MenuScreenState::Options) optionsScreen_.draw(sprites_);
    else if (showsSlots(currentState_)) saveLoadScreen_.draw(sprites_, currentState_);
}

}  // namespace tolven
