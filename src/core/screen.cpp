/*
 * Builds each frame on the back buffer and presents it. render draws either a front screen or the
 * play view, then adds the disc prompt, the dark room, the countdown and the cursor in that order,
 * so later steps lie over earlier ones. Others set the flags and blockers between frames, and the
 * drawing steps read them. In a dark room the layers go to the room snapshot instead, and
 * updateDarkRoom brings that to the back buffer.
 */
#include "core/screen.h"

#include <cstdio>
#include <utility>

#include "core/game.h"
#include "core/lookup.h"
#include "media/display_device.h"
#include "puzzles/puzzle_dispatcher.h"
#include "ui/cursor_manager.h"
#include "ui/disc_prompt.h"
#include "ui/document_viewer.h"
#include "ui/interface_bar.h"
#include "ui/item_window.h"
#include "ui/menu_screen_manager.h"
#include "ui/message_box_manager.h"
#include "ui/portrait_panel.h"

namespace tolven {

Global<Screen> screen;

namespace {

constexpr int kMosaicStep = 7;
constexpr int kExtraMosaicFrames = 1;
constexpr Point kCountdownCorner{500, 50};
constexpr Colour kClockColour = 0x1A1AC6;

void copyToBackBuffer(Surface& surface) {
    surface.draw({}, displayDevice->backBuffer(), false);
}

void drawMosaicOfOldView() {
    displayDevice->roomComposition().drawMosaic({}, displayDevice->backBuffer(), kMosaicStep);
}

}  // namespace

void drawClock(Point corner, int major, int minor) {
    char text[32];
    // Both numbers are padded to two digits, so 5 and 7 appear as 05 and 07.
    std::snprintf(text, sizeof text, "%02d  : %02d", major, minor);
    Surface& backBuffer = displayDevice->backBuffer();
    backBuffer.setFontSize(FontSize::Large);
    backBuffer.drawText(corner, kClockColour, text);
}

void Screen::render() {
    // Leaves before present, so the last picture shown stays up.
    if (flags_.renderingSuspended) return;
    if (game->menuScreensActive() || game->viewerInFront()) drawFrontScreen();
    else drawPlayScreen();
    if (discPromptShown_) discPrompt->draw();
    if (flags_.darkRoom) updateDarkRoom();
    if (countdownShown_) drawCountdown();
    updateCursor();
    present();
}

void Screen::drawFrontScreen() {
    endMosaicTransition();  // Unseen it would never end, and keep the cursor away for as long.
    if (flags_.darkRoom) return;  // It would be covered; updateDarkRoom draws it.
    if (game->menuScreensActive()) menuScreenManager->draw();
    else documentViewer->draw();
}

void Screen::drawPlayScreen() {
    for (auto& [key, layer] : layers_) drawLayer(layer);
    if (backdropOn()) drawBackdrop();
    if (blockers_.mosaicTransition) stepMosaicTransition();
    // In a dark room the snapshot would cover this window and the documents below, so
    // updateDarkRoom draws them instead.
    if (flags_.itemWindowOverlay && !flags_.darkRoom) itemWindow->draw();
    if (flags_.documentOverlay && !flags_.darkRoom) documentViewer->draw();
    interfaceBar->draw();
    portraitPanel->draw();
    messageBoxManager->update();
    if (flags_.puzzleOverlay) puzzleDispatcher->draw();
}

void Screen::drawLayer(Layer& layer) const {
    if (backdropOn()) {
        // Done once after a change of level. drawBackdrop then clears the pending flag, and later
        // frames copy the finished composition without laying the layers on again.
        if (flags_.backdropPending) layer.drawTranslucent(flags_.backdropLevel);
    } else if (blockers_.mosaicTransition) {
        layer.draw();
        // Repeated after each layer, so that the old view lies over the layer just drawn.
        drawMosaicOfOldView();
    } else if (flags_.darkRoom) {
        layer.drawToRoomSnapshot();
    } else {
        layer.draw();
    }
}

void Screen::drawBackdrop() {
    copyToBackBuffer(displayDevice->roomComposition());
    flags_.backdropPending = false;
}

void Screen::stepMosaicTransition() {
    // With one extra frame the effect lasts two: the first finds a count of 0 and raises it to 1,
    // the second finds 1 and ends the transition. The blocker falls before updateCursor runs, so
    // the cursor can return in that second frame.
    if (mosaicFrameCount_ < kExtraMosaicFrames) {
        drawMosaicOfOldView();
        ++mosaicFrameCount_;
    } else {
        endMosaicTransition();
    }
}

void Screen::endMosaicTransition() {
    // Harmless when no transition is running, which is why drawFrontScreen can call this each
    // time.
    mosaicFrameCount_ = 0;
    blockers_.mosaicTransition = false;
}

/// The dimmed room covers whatever lay over the room view, so all that is drawn again after it.
void Screen::updateDarkRoom() {
    Surface& snapshot = displayDevice->roomSnapshot();
    snapshot.enableDimCopy();
    if (!blockers_.any()) cursorManager->draw(flags_.flashlightLit);
    copyToBackBuffer(snapshot);

    // The same overlays that drawPlayScreen held back, now drawn over the dimmed room.
    if (flags_.itemWindowOverlay) {
        itemWindow->draw();
        interfaceBar->drawConfirmOverFlashlight();
    }
    messageBoxManager->update();
    if (flags_.documentOverlay) documentViewer->draw();
    if (game->menuScreensActive()) menuScreenManager->draw();
}

void Screen::drawCountdown() const {
    const int seconds = static_cast<int>(countdownRemainingMs_ / 1000);
    const int hundredths = static_cast<int>(countdownRemainingMs_ % 1000 / 10);
    // From a minute up the clock shows minutes and seconds, below that seconds and hundredths:
    // 75430 ms gives 01 and 15, while 59870 ms gives 59 and 87.
    if (seconds >= 60) drawClock(kCountdownCorner, seconds / 60, seconds % 60);
    else drawClock(kCountdownCorner, seconds, hundredths);
}

bool Screen::buttonsLieOverRoom() const {
    return flags_.itemWindowOverlay || flags_.documentOverlay || game->menuScreensActive() ||
           game->mode() == GameMode::Confirm;
}

void Screen::updateCursor() {
    // The beam falls on the room alone, so it cannot show the way to a button.
    const bool pointsIntoRoom = game->pointerPosition().y < kRoomViewSize.height;
    // If one of these fails, the ordinary cursor is drawn even though the flashlight stays lit.
    const bool beamIsCursor = flags_.flashlightLit && pointsIntoRoom && !buttonsLieOverRoom();
    if (discPromptShown_) cursorManager->drawArrow();  // Its buttons need it, come what may.
    else if (!blockers_.any()) cursorManager->draw(beamIsCursor);
    else if (messageBoxManager->isVisible() && flags_.flashlightLit) cursorManager->drawLight();
}

void Screen::present() {
    // Reading the flag also clears it, so a skip holds back one frame and no more.
    if (!std::exchange(skipNextPresent_, false)) displayDevice->present();
}

DisplayObject& Screen::addObject(LayerKey key, const std::string& name) {
    // Creates the layer if it is not there yet, whereas the lookups below never do.
    return layers_[key].add(name);
}

DisplayObject* Screen::findObject(LayerKey key, const std::string& name) {
    // Null when either the layer or the name is missing, so callers have to test the result.
    Layer* layer = findIn(layers_, key);
    return layer ? layer->find(name) : nullptr;
}

void Screen::setObjectVisible(LayerKey key, const std::string& name, bool visible) {
    if (Layer* layer = findIn(layers_, key)) layer->setVisible(name, visible);
}

void Screen::removeRoomLayers() {
    removeLayer(LayerKey::Background);
    removeLayer(LayerKey::Sprites);
    removeLayer(LayerKey::Animations);
}

// The mosaic is drawn from this composition, so the old view must be captured before its layers
// are replaced.
void Screen::captureLayersToComposition() {
    for (auto& [key, layer] : layers_) layer.drawToComposition();
}

void Screen::startMosaicTransition() {
    // clear and resetFlags drop the blocker but not the count, so a new transition cannot rely on
    // finding zero.
    mosaicFrameCount_ = 0;
    blockers_.mosaicTransition = true;
}

void Screen::setBackdropLevel(int level) {
    flags_.backdropLevel = level;
    // The level is kept even with the backdrop off, but a redraw is asked for only when it is on.
    if (backdropOn()) flags_.backdropPending = true;
}

void Screen::setRoomRipple(bool rippling) {
    // Also keeps the cursor hidden for as long as the ripple lasts, even if there is no background
    // layer.
    blockers_.rippleOn = rippling;
    if (Layer* view = findIn(layers_, LayerKey::Background)) view->drawWithRipple(rippling);
}

void Screen::suspendRendering(bool suspended) {
    flags_.renderingSuspended = suspended;
    // The first frame after a suspension is drawn but not presented.
    if (!suspended) skipNextPresent();
}

// Leaves the layers and the countdown in place, unlike clear.
void Screen::resetFlags() {
    blockers_ = {};
    flags_ = {};
    discPromptShown_ = false;
}

// Empties the view for the end of a play. Pointers obtained from findObject are dead after this,
// and the disc prompt keeps its state.
void Screen::clear() {
    layers_.clear();
    blockers_ = {};
    flags_ = {};
    countdownShown_ = false;
}

}  // namespace tolven
