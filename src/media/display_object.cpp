/*
 * Plays and draws one picture, which is an animation when it has frames and a still otherwise. An
 * ordinary frame goes through `update`, which steps first and then draws on the back buffer; the
 * other drawing methods serve the composition and the snapshot, and some of them step a
 * non-looping animation too. All stepping shares `frame_` and `tick_`, so calling two stepping
 * methods in one frame plays it faster. An end reached through `finish` hides the object and may
 * be noted in the hero's record.
 */
#include "media/display_object.h"

#include <algorithm>
#include <cstdint>

#include "core/services.h"
#include "media/display_device.h"
#include "media/draw_errors.h"
#include "rooms/hero_state.h"
#include "rooms/room_block_state.h"

namespace tolven {

void DisplayObject::createSurface(const Picture& picture) {
    size_ = picture.size;
    surface_ = {};
    // Emptied even for a still, since a leftover frame count would make `isAnimated` true.
    animation_ = {};
    if (picture.animated) animation_.load(picture);
    else surface_.loadIndexedImage(picture.frame(0));
}

void DisplayObject::createBlackSurface(Size size) {
    size_ = size;
    animation_ = {};
    const DrawResult result = surface_.createOffscreen(size);
    if (result != DrawResult::Ok) showSurfaceError(result);
}

void DisplayObject::clear() {
    surface_.clear();
    animation_.clear();
}

void DisplayObject::copyInto(const Bounds& destination, DisplayObject& other) const {
    surface_.stretchTo(destination, other.surface_);
}

void DisplayObject::setLoopPause(int milliseconds) {
    loopPauseMs_ = milliseconds;
    if (milliseconds != 0) loopPauseOn_ = true;
}

void DisplayObject::setReverse(bool reverse) {
    reverse_ = reverse;
    // Without a picture `lastFrame` is -1, so the frame is held at 0.
    frame_ = reverse ? std::max(lastFrame(), 0) : 0;
}

void DisplayObject::restart() {
    frame_ = 0;
    visible_ = true;
    running_ = true;
}

// Takes size and direction as they are now, so the picture and `setSlideDirection` must come
// first. With no ticks to wait, the pan steps on every update.
void DisplayObject::startSlide(int steps) {
    slide_.emplace(size_, slideDirection_, steps);
    ticksPerFrame_ = 0;
}

// Visibility is not tested here, and the step comes before the drawing, so the update that hides
// the object still draws it once.
void DisplayObject::update() {
    Surface& target = displayDevice->backBuffer();
    if (isAnimated()) {
        if (running_) stepAnimation();
        animation_.drawFrame(position_, frame_, target, colourKeyed_);
    } else {
        if (slide_) stepSlide();
        surface_.draw(position_, target, colourKeyed_);
    }
}

void DisplayObject::drawFrameAt(int frame) {
    animation_.drawFrame(position_, frame, displayDevice->backBuffer(), true);
}

void DisplayObject::drawTranslucent(int level) {
    Surface& target = displayDevice->roomComposition();
    if (isAnimated()) {
        // Moves on at every call, without the hold that `countTickOfFrame` gives the two methods
        // below.
        if (!loop_) advanceOrHide();
        animation_.drawTranslucent(position_, target, level, colourKeyed_);
    } else {
        surface_.drawTranslucent(target, position_, level, colourKeyed_);
    }
}

void DisplayObject::drawToComposition() {
    Surface& target = displayDevice->roomComposition();
    if (isAnimated()) {
        if (!loop_ && countTickOfFrame()) advanceOrHide();
        animation_.drawFrame(position_, frame_, target, colourKeyed_);
    } else {
        surface_.draw(position_, target, colourKeyed_);
    }
}

void DisplayObject::drawToRoomSnapshot() {
    Surface& target = displayDevice->roomSnapshot();
    if (isAnimated()) {
        if (!loop_ && countTickOfFrame()) advanceOrHide();
        // `drawNext` is given no frame number; `frame_` here only decides when a non-looping
        // animation is hidden.
        animation_.drawNext(position_, target, false);
    } else {
        surface_.draw(position_, target, false);
    }
}

void DisplayObject::drawWithRipple(bool ripple) {
    if (ripple) surface_.startRipple();
    surface_.draw(position_, displayDevice->backBuffer(), colourKeyed_);
    if (!ripple) surface_.stopRipple();
}

void DisplayObject::drawOpaqueFrameAt(int frame) {
    animation_.drawFrame(position_, frame, displayDevice->backBuffer(), false);
}

void DisplayObject::drawAsLightMask() {
    animation_.drawLightMask(position_, displayDevice->roomSnapshot());
}

// With `ticksPerFrame_` at 2 the count goes 0, 1, 2 and the third call is due, so each frame lasts
// three updates.
bool DisplayObject::countTickOfFrame() {
    const bool due = tick_ >= ticksPerFrame_;
    tick_ = due ? 0 : tick_ + 1;
    return due;
}

void DisplayObject::stepAnimation() {
    if (loop_) stepLoop();
    else if (reverse_) stepBackwards();
    else stepForwards();
}

void DisplayObject::stepLoop() {
    if (!countTickOfFrame()) return;
    if (frame_ < lastFrame()) {
        ++frame_;
        // Forgets the last rest, so that the next one is timed afresh.
        pauseStart_.reset();
    } else if (!loopPauseOn_ || loopPauseIsOver()) {
        frame_ = 0;
    }
}

bool DisplayObject::loopPauseIsOver() {
    // The clock starts at the first due tick on the last frame, not when that frame appears, so
    // the rest comes on top of the frame's normal hold.
    if (!pauseStart_) pauseStart_ = now();
    return millisecondsSince(*pauseStart_) > static_cast<std::uint32_t>(loopPauseMs_);
}

void DisplayObject::stepBackwards() {
    // Frame 0 is not held: the next update ends the animation.
    if (frame_ == 0) finish();
    else if (countTickOfFrame()) --frame_;
}

void DisplayObject::stepForwards() {
    // May run one past the end, so that the last frame gets its full hold. Of ten frames, 9
    // becomes 10 and must be set back to 9 or 0 below, before `update` draws it.
    if (countTickOfFrame()) ++frame_;
    if (frame_ <= lastFrame()) return;
    if (notifyAtEnd_) {
        frame_ = lastFrame();
        finish();
    } else {
        // Still running, so that it plays again when it is next shown.
        frame_ = 0;
        visible_ = false;
    }
}

// Hides at the end without `finish`, so `running_` stays as it was and nothing is recorded.
void DisplayObject::advanceOrHide() {
    if (frame_ < lastFrame()) {
        ++frame_;
    } else {
        animation_.skipToLastFrame();
        visible_ = false;
    }
}

// Once finished, the source rectangle stays at the last window set.
void DisplayObject::stepSlide() {
    if (countTickOfFrame()) slide_->step();
    if (slide_->finished()) finish();
    else surface_.setSourceRect(slide_->window());
}

void DisplayObject::finish() {
    visible_ = false;
    running_ = false;
    if (!notifyAtEnd_) return;
    // The record is found by `name_`; with no state for the current block, the end goes
    // unrecorded.
    if (RoomBlockState* state = heroState->findCurrentBlockState()) state->markSprite(name_, false);
}

}  // namespace tolven
