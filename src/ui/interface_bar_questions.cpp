/*
 * Asks the yes/no questions and carries out the answers. openConfirm() shows a box and notes its
 * kind in play_.question; from then on update() calls awaitAnswer() in the passes that reach it,
 * which highlights the answer under the pointer or, on a click, closes the box and hands over to
 * answerPickUp() or answerItemWindow(). The offer is not stored but looked up in the world again
 * when needed.
 */
#include "ui/interface_bar.h"

#include <array>

#include "core/game.h"
#include "media/input_devices.h"
#include "media/rect.h"
#include "media/sound_manager.h"
#include "rooms/hero_state.h"
#include "rooms/rect_process.h"
#include "scenario/world.h"
#include "ui/button.h"
#include "ui/item_window.h"
#include "ui/message_box_manager.h"

namespace tolven {
namespace {

struct Answer {
    PlacedSprite highlight;
    Bounds area;
};

struct ConfirmBox {
    PlacedSprite picture;
    Answer yes;
    Answer no;

    /// From the back to the front.
    constexpr std::array<PlacedSprite, 3> sprites() const {
        return {picture, yes.highlight, no.highlight};
    }
};

// The gap between x 392 and 404 belongs to neither answer, so a click there is ignored.
constexpr ConfirmBox kPickUpBox{
    {"ayesno", {360, 448}},
    {{"zyes", {360, 447}}, {360, 447, 392, 465}},
    {{"zno", {404, 448}}, {404, 448, 424, 465}},
};

// Both highlights are placed where the box is; only the areas tell yes, up to x 426, from no, from
// 427 on.
constexpr ConfirmBox kItemWindowBox{
    {"byesno", {402, 293}},
    {{"yes", {402, 293}}, {402, 293, 426, 316}},
    {{"no", {402, 293}}, {427, 293, 450, 316}},
};

constexpr const ConfirmBox& boxOf(ConfirmKind kind) {
    return kind == ConfirmKind::PickUp ? kPickUpBox : kItemWindowBox;
}

const RectProcess* currentOffer() {
    const RectProcess* reaction = world->currentProcess();
    return reaction && reaction->offersItem() ? reaction : nullptr;
}

/// All that the reaction held back until the player would say yes.
void acceptOffer(const RectProcess& offer) {
    if (const auto& sounds = offer.script().soundData) sounds->apply(Case::Ok);
    offer.applyBlockChanges();
    offer.applyControls(Case::Ok);
    offer.takeOfferedItem();
    if (const RoomRect* rect = world->currentRect()) heroState->setRectActive(rect->id(), false);
}

}  // namespace

void InterfaceBar::openConfirm(ConfirmKind kind) {
    // play_.question remembers just one box, so an earlier one has to be hidden before its kind is
    // overwritten.
    closeConfirm();
    const ConfirmBox& box = boxOf(kind);
    for (const auto& [name, position] : box.sprites()) sprites_.place(name, position);
    sprites_.setVisible(box.picture.name, true);
    play_.question = kind;
}

void InterfaceBar::closeConfirm() {
    if (!play_.question) return;
    hideHighlights();
    sprites_.setVisible(boxOf(*play_.question).picture.name, false);
    play_.question.reset();
}

void InterfaceBar::hideHighlights() {
    if (!play_.question) return;
    const ConfirmBox& box = boxOf(*play_.question);
    sprites_.setVisible(box.yes.highlight.name, false);
    sprites_.setVisible(box.no.highlight.name, false);
}

void InterfaceBar::drawConfirmOverFlashlight() {
    for (const PlacedSprite& placed : kItemWindowBox.sprites()) {
        DisplayObject* sprite = findSprite(placed.name);
        // Hidden sprites are left out, so only a highlight that is showing is drawn again over the
        // box.
        if (sprite && sprite->isVisible()) sprite->update();
    }
}

void InterfaceBar::awaitAnswer() {
    // A click during a dialogue must not count as an answer.
    if (messageBoxManager->showsDialogue()) return;

    // The caller must have checked that there is a question. The kind is copied because
    // closeConfirm() clears it before the answer is carried out.
    const ConfirmKind kind = *play_.question;
    const ConfirmBox& box = boxOf(kind);
    const bool yes = box.yes.area.contains(game->pointerPosition());
    if (!yes && !box.no.area.contains(game->pointerPosition())) return;
    // Without a click the pointer only lights up the answer. update() puts the light out again in
    // the next pass.
    if (!inputDevices->leftClicked()) {
        sprites_.setVisible((yes ? box.yes : box.no).highlight.name, true);
        return;
    }

    soundManager->playEffect(kButtonSound);
    // The item window's box asks about its use or drop: a yes to neither has nothing to do, and
    // the box stays up. No is the way out, and always closes it.
    const bool nothingToDo = itemWindow->pending() == ItemWindow::Pending::Nothing;
    if (kind == ConfirmKind::ItemWindow && yes && nothingToDo) return;
    closeConfirm();
    messageBoxManager->hide();
    if (kind == ConfirmKind::PickUp) answerPickUp(yes);
    else answerItemWindow(yes);
}

void InterfaceBar::askPickUpAgain() {
    const RectProcess* offer = currentOffer();
    // With no offer to be found the prompt is shown with kNoId.
    const int itemId = offer ? *offer->script().itemRecord->itemId : kNoId;
    messageBoxManager->showPrompt(MessageBoxKind::PickUp, itemId);
    game->enterConfirmMode();
}

void InterfaceBar::answerPickUp(bool yes) {
    // Three outcomes: a no, or a yes without an offer, just leaves the mode; a yes with room takes
    // the item first; a yes without room takes nothing and reports the full bag after the mode has
    // been left.
    const RectProcess* offer = yes ? currentOffer() : nullptr;
    const bool taken = offer && offer->offeredItemHasRoom();
    if (taken) acceptOffer(*offer);
    game->leaveConfirmMode(taken);
    if (offer && !taken) ItemWindow::tellBagIsFull();
}

void InterfaceBar::answerItemWindow(bool yes) {
    game->returnToItemWindow();
    // A no withdraws the pending use or drop, while a yes carries out whichever of the two is
    // pending.
    if (!yes) itemWindow->clearActionFlags();
    else if (itemWindow->pending() == ItemWindow::Pending::Drop) itemWindow->dropSelected();
    else if (itemWindow->pending() == ItemWindow::Pending::Use) itemWindow->useSelected();
}

}  // namespace tolven
