#include "ui/item_window.h"

#include <algorithm>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/rect.h"
#include "media/sound_manager.h"
#include "platform/code_page.h"
#include "scenario/item_event_database.h"
#include "scenario/world.h"
#include "ui/interface_bar.h"
#include "ui/message_box_manager.h"

namespace tolven {

Global<ItemWindow> itemWindow;

namespace {

using Button = ItemWindow::Button;

constexpr std::string_view kWindow = "main";
constexpr Point kWindowPlace{120, 25};

/// The buttons are painted on the window; a button's own sprite is its highlight.
struct WindowButton {
    Button button;
    std::string_view sprite;
    Bounds area;
};

constexpr WindowButton kButtons[] = {
    {Button::Use, "use", {377, 59, 470, 90}},
    {Button::View, "view", {377, 97, 470, 128}},
    {Button::Drop, "drop", {377, 134, 470, 165}},
    {Button::Combine, "comp", {377, 172, 470, 203}},
    {Button::SystemMenu, "sys", {377, 209, 470, 240}},
    {Button::Previous, "la", {195, 205, 215, 225}},
    {Button::Next, "ra", {324, 204, 344, 224}},
};

/// By the number of free slots.
constexpr std::array<std::string_view, ItemWindow::kSlotCount + 1> kGauges = {
    "c00", "c01", "c02", "c03", "c04", "c05", "c06", "c07", "c08", "c09", "c10",
};
constexpr Point kGaugePlace{312, 80};

std::optional<Point> placeOfSprite(std::string_view name) {
    if (name == kWindow) return kWindowPlace;
    for (const WindowButton& button : kButtons) {
        if (name == button.sprite) return button.area.topLeft();
    }
    if (std::ranges::find(kGauges, name) != kGauges.end()) return kGaugePlace;
    return std::nullopt;
}

void askForSecondItem() {
    messageBoxManager->showMessage(MessageBoxKind::Combine, "조합할 아이템을 선택하시오."_cp949);
}

}  // namespace

DisplayObject* ItemWindow::addWindowSprite(const std::string& name) {
    const std::optional<Point> place = placeOfSprite(name);
    if (!place) return nullptr;
    DisplayObject& sprite = windowSprites_.add(name);
    sprite.setPosition(*place);
    return &sprite;
}

DisplayObject& ItemWindow::addItemSprite(const std::string& name) {
    return itemPictures_.add(name);
}

void ItemWindow::open() {
    play_.combineSource = nullptr;
    cancelPending();
    play_.slotCursor = 0;
    if (play_.slots.front()) select(0);
}

void ItemWindow::draw() {
    windowSprites_.draw(kWindow);
    for (const WindowButton& button : kButtons) {
        if (isHighlighted(button.button)) windowSprites_.draw(button.sprite);
    }
    windowSprites_.draw(kGauges[kSlotCount - play_.items.size()]);
    if (play_.selected) itemPictures_.draw(play_.selected->name());
}

bool ItemWindow::isHighlighted(Button button) const {
    if (button == Button::Use && play_.pending == Pending::Use) return true;
    if (button == Button::Drop && play_.pending == Pending::Drop) return true;
    if (button == Button::Combine && play_.combineSource) return true;
    const bool isArrow = button == Button::Previous || button == Button::Next;
    return button == play_.pointed && (isArrow || isIdle());
}

void ItemWindow::update() {
    if (play_.pending == Pending::Drop) return;

    const Button button = hitTest(game->pointerPosition());
    if (inputDevices->leftClicked()) {
        onButton(button);
        if (button != Button::None) inputDevices->mouse().clearClicks();
        pointAt(button, "inter1");
    } else if (inputDevices->rightClicked()) {
        onRightClick();
    } else {
        pointAt(button, "inter2");
    }
}

Button ItemWindow::hitTest(Point point) {
    for (const WindowButton& button : kButtons) {
        if (button.area.contains(point)) return button.button;
    }
    return Button::None;
}

void ItemWindow::pointAt(Button button, std::string_view sound) {
    const bool isNew = button != Button::None && button != play_.pointed;
    if (isNew && isIdle()) soundManager->playEffect(sound);
    play_.pointed = button;
}

void ItemWindow::onRightClick() {
    if (play_.pending != Pending::Nothing) return;
    soundManager->playEffect("Eclick3");
    if (play_.combineSource) {
        messageBoxManager->hide();
        play_.combineSource = nullptr;
    } else {
        interfaceBar->toggleBag();
    }
}

void ItemWindow::onButton(Button button) {
    if (!accepts(button)) return;
    switch (button) {
    case Button::Use: askToUse(); break;
    case Button::View: explainSelected(); break;
    case Button::Drop: askToDrop(); break;
    case Button::Combine: play_.combineSource ? finishCombining() : beginCombining(); break;
    case Button::SystemMenu: openSystemMenu(); break;
    case Button::Previous: browse(Direction::Backwards); break;
    case Button::Next: browse(Direction::Forwards); break;
    case Button::None: break;
    }
}

bool ItemWindow::accepts(Button button) const {
    if (play_.pending != Pending::Nothing) return false;
    switch (button) {
    case Button::SystemMenu: return isIdle() && !game->isPlainCountdownRunning();
    case Button::Combine: return play_.selected && play_.selected != play_.combineSource;
    case Button::Previous: return play_.items.size() > 1;
    case Button::Next: return !play_.items.empty();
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
    if (explanation == kNoId) return;
    messageBoxManager->showMessage(MessageBoxKind::ItemText,
                                   itemEventDatabase->getItemExplanation(explanation));
}

void ItemWindow::askToDrop() {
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
    if (partners.empty() || partners.front().empty()) {
        messageBoxManager->showMessage(MessageBoxKind::Combine,
                                       "조합할 수 없는 아이템입니다."_cp949);
        return;
    }
    play_.combineSource = play_.selected;
    askForSecondItem();
}

void ItemWindow::finishCombining() {
    if (combine()) {
        messageBoxManager->showMessage(MessageBoxKind::Combine, "아이템을 조합했습니다."_cp949);
    } else {
        messageBoxManager->showMessage(MessageBoxKind::ItemText,
                                       "조합될수 없는 아이템입니다."_cp949);
    }
}

void ItemWindow::openSystemMenu() {
    game->pauseCountdown();
    messageBoxManager->hide();
    game->showMenuScreens();
}

void ItemWindow::browse(Direction direction) {
    scroll(direction);
    if (play_.combineSource) {
        askForSecondItem();
    } else {
        messageBoxManager->showPrompt(MessageBoxKind::None,
                                      world->itemIdByName(play_.selected->name()));
    }
}

}  // namespace tolven
