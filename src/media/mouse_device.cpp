/*
 * Turns the mouse's relative motion and button levels into a screen position and clicks. A poll
 * does nothing until `create` has opened and acquired the mouse; a good read then moves the
 * pointer and advances the button states.
 */
#include "media/mouse_device.h"

#include <algorithm>
#include <cstdint>

#include "core/services.h"

namespace tolven {
namespace {

/// Keeps a cursor of 32 by 32 pixels wholly on the screen.
constexpr Point kFarthestPosition{608, 448};

// Adds in 64 bits so that a huge motion cannot overflow before it is clamped: 600 plus 20 ends at
// 608.
int moveWithin(int position, int motion, int farthest) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{position} + motion, 0, farthest));
}

}  // namespace

InputResult MouseDevice::create() {
    InputResult result = platform->mouse().open();
    if (result == InputResult::Ok) result = platform->mouse().acquire();
    acquired_ = result == InputResult::Ok;
    return result;
}

void MouseDevice::poll() {
    if (!acquired_) return;
    MouseState state;
    const InputResult result = platform->mouse().read(state);
    // Only takes the mouse back; motion and buttons are read again at the next poll.
    if (result == InputResult::InputLost) platform->mouse().acquire();
    if (result != InputResult::Ok) return;

    move(state.motion);
    leftHeld_ = state.leftDown;
    rightHeld_ = state.rightDown;
    advanceButtons();
}

// Taking the click sets the state to Up, so a second call answers false.
bool MouseDevice::takeLeftClick() {
    if (pendingLeft_ != ButtonState::Released) return false;
    pendingLeft_ = ButtonState::Up;
    return true;
}

void MouseDevice::clearClicks() {
    left_ = right_ = pendingLeft_ = ButtonState::Up;
}

void MouseDevice::move(Point motion) {
    position_ = {moveWithin(position_.x, motion.x, kFarthestPosition.x),
                 moveWithin(position_.y, motion.y, kFarthestPosition.y)};
}

void MouseDevice::advanceButtons() {
    using enum ButtonState;
    // A press is noted in both left states, but only one of them lives to see the release.
    if (clicksSuppressed_) left_ = Up;
    else pendingLeft_ = Up;

    const auto next = [](ButtonState state, bool down) {
        if (down) return Held;
        return state == Held ? Released : Up;
    };
    left_ = next(left_, leftHeld_);
    right_ = next(right_, rightHeld_);
    // Without this test a waiting click would turn from Released to Up at the next poll. A new
    // press still replaces it with Held.
    const bool clickWaits = pendingLeft_ == Released && !leftHeld_;
    if (!clickWaits) pendingLeft_ = next(pendingLeft_, leftHeld_);
}

}  // namespace tolven
