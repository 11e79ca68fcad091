/*
 * Runs the menu in play: each button carries the state it leads to, and update returns that state
 * as soon as the left button is down over it.
 */
#include "ui/system_menu.h"

#include "core/game.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"

namespace tolven {
namespace {

constexpr Button<MenuScreenState> kButtons[] = {
    {MenuScreenState::Save, "usavegame", "savegame", {169, 133, 339, 175}},
    {MenuScreenState::Load, "uloadgame", "loadgame", {168, 181, 341, 223}},
    {MenuScreenState::Options, "uoption", "option", {169, 229, 306, 271}},
    {MenuScreenState::BackToGame, "ureturn", "return", {168, 280, 426, 323}},
    {MenuScreenState::QuitToTitle, "uquit", "quit", {169, 358, 247, 404}},
};

constexpr Point kHeadingPosition{164, 24};

}  // namespace

SystemMenu::SystemMenu() : buttons_(kButtons) {}

MenuScreenState SystemMenu::update() {
    const auto choice = buttons_.hitTest(game->pointerPosition());
    if (!inputDevices->leftHeld()) return MenuScreenState::SystemMenu;

    // A press beside the buttons is also cleared and heard, but the menu stays. Clearing keeps the
    // same press from counting as a click on the screen that follows.
    inputDevices->mouse().clearClicks();
    soundManager->playEffect(kButtonSound);
    return choice.value_or(MenuScreenState::SystemMenu);
}

void SystemMenu::draw(SpriteSheet& sprites) const {
    sprites.draw("back");
    sprites.drawAt("tsystem", kHeadingPosition);
    buttons_.draw(sprites);
}

}  // namespace tolven
