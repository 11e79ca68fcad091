/*
 * Runs the title menu: the button under the pointer carries the state to go to, and a left click
 * on it returns that state. Between passes only hoverSoundArmed_ is kept, to tell a fresh arrival
 * on a button from a stay.
 */
#include "ui/start_menu.h"

#include <utility>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"

namespace tolven {
namespace {

constexpr Button<MenuScreenState> kButtons[] = {
    {MenuScreenState::LoadFromTitle, "load0", "load1", {184, 413, 328, 464}},
    {MenuScreenState::NewGame, "new0", "new1", {10, 414, 146, 461}},
    {MenuScreenState::Exit, "exit0", "exit1", {555, 415, 623, 466}},
};

constexpr Point kHeadingPosition{393, 9};

}  // namespace

StartMenu::StartMenu() : buttons_(kButtons) {}

MenuScreenState StartMenu::update() {
    const auto choice = buttons_.hitTest(game->pointerPosition());
    // Takes the old value and arms for the next pass if no button is hit. Moving straight between
    // buttons is silent, as is a first pass that starts on one.
    const bool cameFromEmptySpace = std::exchange(hoverSoundArmed_, !choice);
    if (!choice) return MenuScreenState::Title;
    if (cameFromEmptySpace) soundManager->playEffect("startmenu");

    if (!inputDevices->leftClicked()) return MenuScreenState::Title;
    inputDevices->mouse().clearClicks();
    if (choice == MenuScreenState::NewGame) soundManager->playEffect("start");
    return *choice;
}

void StartMenu::draw(SpriteSheet& sprites) const {
    sprites.draw("mmback");
    sprites.drawAt("mmtitle", kHeadingPosition);
    buttons_.draw(sprites);
}

}  // namespace tolven
