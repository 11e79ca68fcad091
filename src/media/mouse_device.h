#pragma once

#include "platform/mouse.h"
#include "platform/pixels.h"

namespace tolven {

/// Where a cursor of 32 by 32 pixels lies in the middle of the screen.
constexpr Point kPointerStart{304, 224};

/// The pointer's place on the screen and the state of the two buttons. A click is a release, and is
/// seen for one poll.
class MouseDevice {
public:
    InputResult create();
    /// A read that fails changes nothing.
    void poll();

    /// The top left corner of the cursor's picture.
    Point position() const { return position_; }
    /// The next poll brings it back onto the screen.
    void setPosition(Point position) { position_ = position; }

    bool leftHeld() const { return leftHeld_; }
    bool rightHeld() const { return rightHeld_; }
    bool leftClicked() const { return left_ == ButtonState::Released; }
    bool rightClicked() const { return right_ == ButtonState::Released; }
    bool takeLeftClick();
    void setClickSuppressed(bool suppressed) { clicksSuppressed_ = suppressed; }

    /// For whoever has acted on a click, so that nobody else does in the same pass.
    void clearClicks();

private:
    enum class ButtonState { Up, Held, Released };

    void move(Point motion);
    void advanceButtons();

    bool acquired_ = false;
    Point position_ = kPointerStart;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool clicksSuppressed_ = false;
    ButtonState left_ = ButtonState::Up;
    ButtonState right_ = ButtonState::Up;
    ButtonState pendingLeft_ = ButtonState::Up;
};

}  // namespace tolven
