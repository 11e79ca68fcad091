/*
 * Runs the bag as a small state machine that moves one frame per update, from Closed through
 * Opening to Open and back through Closing. The game stays in event mode while the bag moves, and
 * the item window or the room takes over once the last frame is reached.
 */
#include "ui/bag_animation.h"

#include "core/game.h"
#include "core/screen.h"
#include "ui/item_window.h"
#include "ui/message_box_manager.h"

namespace tolven {

void BagAnimation::start() {
    game->enterEventMode();
    screen->setEventInFront();
    // A bag that is still opening counts as open, so it turns round at the frame it has reached.
    if (isOpen()) {
        screen->setItemWindowOverlay(false);
        screen->setBackdropLevel(kBackdropOff);
        state_ = State::Closing;
    } else {
        state_ = State::Opening;
    }
}

void BagAnimation::reset() {
    screen->resetFlags();
    game->leaveItemWindow();
    state_ = State::Closed;
    frame_ = 0;
}

void BagAnimation::update() {
    if (state_ == State::Opening) stepOpening();
    else if (state_ == State::Closing) stepClosing();
    drawFrameAt(frame_);
}

void BagAnimation::stepOpening() {
    // With 5 frames, four updates go from 0 to 4 and the fifth opens the window.
    if (frame_ < frameCount() - 1) {
        ++frame_;
        return;
    }
    screen->clearCursorBlockers();
    screen->setBackdropLevel(kBackdropDimmed);
    screen->setItemWindowOverlay(true);
    game->enterItemWindowMode();
    itemWindow->open();
    messageBoxManager->blank();
    state_ = State::Open;
}

void BagAnimation::stepClosing() {
    if (frame_ > 0) {
        --frame_;
        messageBoxManager->hide();
        return;
    }
    game->resumeRoomPlay();
    state_ = State::Closed;
}

}  // namespace tolven
