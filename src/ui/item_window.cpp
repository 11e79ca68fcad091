/*
 * Runs the window onto the bag: draws it, finds the button under the pointer and starts what a
 * click asks for. update passes a hit to onButton, which asks accepts first, so the handlers may
 * use play_.selected without a null check. Use and drop take two steps: the handler sets
 * play_.pending and opens a confirmation, and useSelected or dropSelected in item_window_bag.cpp
 * carries the action out. Combining takes two clicks, with play_.combineSource holding the first
 * item in between.
 */
#include "ui/item_window.h"

#include <algorithm>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/sound_manager.h"
#include "platform/code_page.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/button.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {

Global<ItemWindow> itemWindow;

namespace {

using Action = ItemWindow::Action;

constexpr PlacedSprite kWindow{"main", {120, 25}};

constexpr Button<Action> kButtons[] = {
    {Action::Use, "", "use", {377, 59, 470, 90}},
    {Action::View, "", "view", {377, 97, 470, 128}},
    {Action::Drop, "", "drop", {377, 134, 470, 165}},
    {Action::Combine, "", "comp", {377, 172, 470, 203}},
    {Action::SystemMenu, "", "sys", {377, 209, 470, 240}},
    {Action::Previous, "", "la", {195, 205, 215, 225}},
    {Action::Next, "", "ra", {324, 204, 344, 224}},
};

/// By the number of free slots.
constexpr std::array<std::string_view, ItemWindow::kSlotCount + 1> kGauges = {
    "c00", "c01", "c02", "c03", "c04", "c05", "c06", "c07", "c08", "c09", "c10",
};
constexpr Point kGaugePosition{312, 80};

constexpr std::string_view kPointSound = "inter2";
constexpr std::string_view kPressSound = "inter1";

// Both the test for a name and the placing of a sprite go through here, so hasPartNamed is true
// for exactly the names that addWindowSprite accepts. The gauge pictures share one position
// because a single one is drawn at a time.
std::optional<Point> positionOfSprite(std::string_view name) {
    if (name == kWindow.name) return kWindow.position;
    for (const auto& button : kButtons) {
        if (name == button.hoverSpriteName) return button.position();
    }
    if (std::ranges::find(kGauges, name) != kGauges.end()) return kGaugePosition;
    return std::nullopt;
}

void askForSecondItem() {
    messageBoxManager->showMessage(MessageBoxKind::Combine, "조합할 아이템을 선택하시오."_cp949);
}

}  // namespace

bool ItemWindow::hasPartNamed(std::string_view name) {
    return positionOfSprite(name).has_value();
}

DisplayObject* ItemWindow::addWindowSprite(std::string_view name) {
    const auto position = positionOfSprite(name);
    if (!position) return nullptr;
    DisplayObject& sprite = windowSprites_.add(name);
    sprite.setPosition(*position);
    return &sprite;
}

DisplayObject& ItemWindow::addItemSprite(std::string_view name) {
    return itemPictures_.add(name);
}

void ItemWindow::open() {
    play_.combineSource = nullptr;
    clearActionFlags();
    play_.slotCursor = 0;
    // With an empty first slot the former selection stays, but the cursor is at 0 all the same, so
    // Next looks at slot 1 first.
    if (play_.slots.front()) select(0);
}

void ItemWindow::draw() {
    windowSprites_.draw(kWindow.name);
    for (const auto& button : kButtons) {
        if (isHighlighted(button.code)) windowSprites_.draw(button.hoverSpriteName);
    }
    showGauge();
    // The picture is found by the item's own name, so it must have been added through
    // addItemSprite under that name.
    if (play_.selected) itemPictures_.draw(play_.selected->name());
}

// The button of an action under way stays lit wherever the pointer is. Otherwise a button lights
// up under the pointer while the window is idle. The arrows do so during a combination too, since
// browsing is how the second item is found.
bool ItemWindow::isHighlighted(Action action) const {
    if (action == Action::Use && play_.pending == Pending::Use) return true;
    if (action == Action::Drop && play_.pending == Pending::Drop) return true;
    if (action == Action::Combine && play_.combineSource) return true;
    const bool isArrow = action == Action::Previous || action == Action::Next;
    return action == play_.pointed && (isArrow || isIdle());
}

void ItemWindow::showGauge() {
    // The index is the number of free slots: 3 items give 10 - 3 = 7 and so "c07", a full bag
    // gives "c00". The bag holds at most kSlotCount items, so the subtraction cannot wrap.
    windowSprites_.draw(kGauges[kSlotCount - play_.items.size()]);
}

void ItemWindow::update() {
    // While a drop waits for its answer, clicks are left alone and play_.pointed keeps its value.
    // A waiting use gets past this line, but accepts then refuses the buttons and onRightClick
    // returns at once.
    if (play_.pending == Pending::Drop) return;

    const auto action = hitTest(game->pointerPosition());
    if (inputDevices->leftClicked()) {
        if (action) {
            onButton(*action);
            // The click is used up even when accepts refused the action. A click beside the
            // buttons is not cleared here.
            inputDevices->mouse().clearClicks();
        }
        pointAt(action, kPressSound);
    } else if (inputDevices->rightClicked()) {
        onRightClick();
    } else {
        pointAt(action, kPointSound);
    }
}

std::optional<Action> ItemWindow::hitTest(Point pointer) {
    for (const auto& button : kButtons) {
        if (button.contains(pointer)) return button.code;
    }
    return std::nullopt;
}

void ItemWindow::pointAt(std::optional<Action> action, std::string_view sound) {
    // Comparing with the last button makes the sound play once when the pointer reaches a button,
    // not on every pass while it rests there.
    if (action && action != play_.pointed && isIdle()) soundManager->playEffect(sound);
    play_.pointed = action;
}

void ItemWindow::onRightClick() {
    if (play_.pending != Pending::Nothing) return;
    soundManager->playEffect(kButtonSound);
    // During a combination a right click only calls off the choice and leaves the window open; the
    // next one toggles the bag.
    if (play_.combineSource) {
        messageBoxManager->hide();
        play_.combineSource = nullptr;
    } else {
        interfaceBar->toggleBag();
    }
}

void ItemWindow::onButton(Action action) {
    if (!accepts(action)) return;
    switch (action) {
    case Action::Use: askToUse(); break;
    case Action::View: explainSelected(); break;
    case Action::Drop: askToDrop(); break;
    case Action::Combine: play_.combineSource ? finishCombining() : beginCombining(); break;
    case Action::SystemMenu: openSystemMenu(); break;
    case Action::Previous: browse(Direction::Backwards); break;
    case Action::Next: browse(Direction::Forwards); break;
    }
}

bool ItemWindow::accepts(Action action) const {
    if (play_.pending != Pending::Nothing) return false;
    switch (action) {
    case Action::SystemMenu: return isIdle() && !game->isPlainCountdownRunning();
    // Without a source, any selected item passes. With one, the selected item must be a different
    // one, so nothing is combined with itself.
    case Action::Combine: return play_.selected && play_.selected != play_.combineSource;
    case Action::Previous: return play_.items.size() > 1;
    // One item is enough here, because scroll comes round to the slot it started from on its tenth
    // step.
    case Action::Next: return !play_.items.empty();
    default: return play_.selected && isIdle();
    }
}

void ItemWindow::askToUse() {
    play_.pending = Pending::Use;
    messageBoxManager->showMessage(MessageBoxKind::Use, play_.selected->name());
    interfaceBar->openConfirm(ConfirmKind::ItemWindow);
}

void ItemWindow::explainSelected() const {
    const int explanation = play_.selected->explainId();
    // An item without an explanation leaves the message box as it was.
    if (explanation == kNoId) return;
    messageBoxManager->showMessage(MessageBoxKind::ItemText,
                                   itemEventDatabase->getItemExplanation(explanation));
}

void ItemWindow::askToDrop() {
    // Size 0 marks what may be dropped. A refusal leaves pending at Nothing, so the window goes on
    // taking clicks.
    if (play_.selected->itemSize() != 0) {
        messageBoxManager->showMessage(MessageBoxKind::ItemText, "버릴수 없는 아이템입니다."_cp949);
        return;
    }
    play_.pending = Pending::Drop;
    messageBoxManager->showPrompt(MessageBoxKind::Discard,
                                  world->itemIdByName(play_.selected->name()));
    interfaceBar->openConfirm(ConfirmKind::ItemWindow);
}

void ItemWindow::beginCombining() {
    const auto& partners = play_.selected->contactItems();
    // A list whose first name is empty counts as having no partners.
    if (partners.empty() || partners.front().empty()) {
        messageBoxManager->showMessage(MessageBoxKind::Combine,
                                       "조합할 수 없는 아이템입니다."_cp949);
        return;
    }
    play_.combineSource = play_.selected;
    askForSecondItem();
}

void ItemWindow::finishCombining() {
    // On success combine has cleared combineSource by removing the source from the bag. On failure
    // it stays set, so the player can browse on and try another item, or right click to stop.
    if (combine()) {
        messageBoxManager->showMessage(MessageBoxKind::Combine, "아이템을 조합했습니다."_cp949);
    } else {
        messageBoxManager->showMessage(MessageBoxKind::ItemText,
                                       "조합될수 없는 아이템입니다."_cp949);
    }
}

void ItemWindow::openSystemMenu() {
    // MenuScreenManager::backToGame resumes the countdown.
    game->pauseCountdown();
    messageBoxManager->hide();
    game->showMenuScreens();
}

void ItemWindow::browse(Direction direction) {
    // accepts has made sure that the bag is not empty, so scroll finds an item and selected is not
    // null below.
    scroll(direction);
    if (play_.combineSource) {
        askForSecondItem();
    } else {
        // None has no question of its own, so this records the item's shown name and puts a blank
        // in place of the box that was up.
        messageBoxManager->showPrompt(MessageBoxKind::None,
                                      world->itemIdByName(play_.selected->name()));
    }
}

}  // namespace tolven
