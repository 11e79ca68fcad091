/*
 * Runs the strip below the room: its icons, the bag and the blinking next-page mark. Each update()
 * first restores the mode that a dialogue may have taken away, then either passes the pointer to
 * an open question or tests it against the three clickable areas. What belongs to one play is held
 * in play_, and showIcons() derives the visible icons from it, so a change to those flags has to
 * be followed by that call.
 */
#include "ui/interface_bar.h"

#include "core/game.h"
#include "core/screen.h"
#include "media/input_devices.h"
#include "media/rect.h"
#include "media/sound_manager.h"
#include "ui/button.h"
#include "ui/cursor_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {

Global<InterfaceBar> interfaceBar;

namespace {

constexpr int kBarTop = 375;

constexpr std::string_view kBackground = "inter";
constexpr std::string_view kFlashlightLit = "flash";
constexpr std::string_view kFlashlightUnlit = "flash(gray)";
constexpr std::string_view kDocuments = "doc";
constexpr std::string_view kNextMark = "nextmark";

constexpr PlacedSprite kPlacedSprites[] = {
    {kBackground, {0, kBarTop}}, {kFlashlightLit, {583, 397}}, {kFlashlightUnlit, {574, 394}},
    {kDocuments, {577, 425}},    {kNextMark, {400, 447}},
};

constexpr Bounds kBagArea{450, 402, 558, 460};
constexpr Bounds kDocumentsArea{576, 425, 625, 467};
constexpr Bounds kPortraitArea{16, 393, 93, 469};

// The next-page mark is shown in the last frames of each blink.
constexpr int kBlinkFrames = 21;
// The counter runs from 0 to 20, so the mark is hidden for 11 frames and shown for 10.
constexpr int kFirstMarkedFrame = 11;

bool isOnBar(Point point) {
    return point.y > kBarTop && point.y < kScreenSize.height;
}

bool iconsAreLocked() {
    const GameMode mode = game->mode();
    return mode == GameMode::Event || mode == GameMode::IntroScene || mode == GameMode::Puzzle;
}

}  // namespace

DisplayObject& InterfaceBar::addSprite(std::string_view name) {
    DisplayObject& sprite = sprites_.add(name);
    for (const PlacedSprite& placed : kPlacedSprites) {
        // A name that is not in the table gets no position here.
        if (name == placed.name) sprite.setPosition(placed.position);
    }
    return sprite;
}

BagAnimation& InterfaceBar::createBagAnimation() {
    return bag_ = {};
}

void InterfaceBar::update() {
    reclaimFromRoomPlay();

    const Point pointer = game->pointerPosition();
    // An open bag keeps the pass going above the bar too. The item window's yes and no lie there,
    // at y 293 to 316, while the bar begins below 375.
    if (!isOnBar(pointer) && !bag_.isOpen()) {
        cursorManager->cursorSprite().settleToArrow();
        return;
    }

    cursorManager->setKind(CursorKind::Arrow);
    if (play_.question) {
        // The highlights are cleared in each pass, and awaitAnswer() shows again the one under the
        // pointer. The return keeps clicks from the icons while a question is open.
        hideHighlights();
        return awaitAnswer();
    }
    const auto area = hitTest(pointer);
    if (area && inputDevices->leftClicked() && !iconsAreLocked()) onClick(*area);
}

/// A dialogue always ends in room play, even one that interrupted a question or the open bag. The
/// room must not take clicks from behind those.
void InterfaceBar::reclaimFromRoomPlay() {
    if (game->mode() != GameMode::RoomPlay) return;
    // The box itself is still up, as play_.question shows; only the prompt and the mode have to be
    // restored.
    if (play_.question == ConfirmKind::PickUp) askPickUpAgain();
    else if (bag_.isOpen() && !bag_.isPlaying()) game->enterItemWindowMode();
}

std::optional<InterfaceBar::Area> InterfaceBar::hitTest(Point pointer) {
    if (kBagArea.contains(pointer)) return Area::Bag;
    if (kDocumentsArea.contains(pointer)) return Area::Documents;
    if (kPortraitArea.contains(pointer)) return Area::Portrait;
    return std::nullopt;
}

void InterfaceBar::onClick(Area area) {
    switch (area) {
    case Area::Bag:
        soundManager->playEffect(kButtonSound);
        // With an item in hand the click is heard but the bag stays as it is.
        if (!game->hasItemInHand()) toggleBag();
        break;
    case Area::Documents:
        soundManager->playEffect(kButtonSound);
        openDocuments();
        break;
    case Area::Portrait: onPortraitClick(); break;
    }
}

void InterfaceBar::toggleBag() {
    if (!bag_.isPlaying()) bag_.start();
}

void InterfaceBar::openDocuments() const {
    if (!play_.documentsExist || game->hasItemInHand()) return;
    if (game->inItemWindowMode() || bag_.isPlaying()) return;
    // The document chooser switches this dimming off again when a right click closes it.
    screen->setBackdropLevel(kBackdropDimmed);
    screen->setDocumentOverlay(true);
    game->setDocumentOpen(true);
}

void InterfaceBar::draw() {
    sprites_.draw(kBackground);
    sprites_.drawVisible();
    bag_.update();
}

bool InterfaceBar::blinkNextMark() {
    if (inputDevices->takeLeftClick()) return true;
    // The click does not reset the counter, so the next wait goes on from the same point of the
    // blink.
    nextMarkFrames_ = (nextMarkFrames_ + 1) % kBlinkFrames;
    if (nextMarkFrames_ >= kFirstMarkedFrame) sprites_.draw(kNextMark);
    return false;
}

void InterfaceBar::showDocumentIcon() {
    play_.documentsExist = true;
    showIcons();
}

void InterfaceBar::obtainFlashlight() {
    // Ownership comes first: setFlashlightLit() refreshes the icons, and without it the unlit one
    // would stay hidden.
    play_.flashlightOwned = true;
    setFlashlightLit(false);
    game->setFlashlightUsable(true);
}

void InterfaceBar::setFlashlightLit(bool lit) {
    play_.flashlightLit = lit;
    showIcons();
}

void InterfaceBar::showIcons() {
    // Both flashlight icons depend on ownership and on opposite values of flashlightLit, so at
    // most one is visible.
    sprites_.setVisible(kDocuments, play_.documentsExist);
    sprites_.setVisible(kFlashlightLit, play_.flashlightOwned && play_.flashlightLit);
    sprites_.setVisible(kFlashlightUnlit, play_.flashlightOwned && !play_.flashlightLit);
}

void InterfaceBar::reset() {
    bag_.reset();
    // The question and the chewing must be dealt with before play_ is wiped. closeConfirm() reads
    // from it which box to hide, and the portrait is told to stop only if the flag is still set.
    closeConfirm();
    if (play_.chewing) {
        portraitPanel->portrait().stopChewing();
        portraitPanel->portrait().setAnimation(HeroPortrait::kIdle);
    }
    play_ = {};
    // With the flags back at false, this hides the document and flashlight icons.
    showIcons();
}

}  // namespace tolven
