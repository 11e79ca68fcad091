#pragma once

#include <deque>

#include "platform/mouse.h"

namespace tolven {

/// What the mouse has done that the game has not read yet. It is handed out one button change at a
/// time, with the motion that led up to it, so every click arrives, and where it was made.
class MouseTrail {
public:
    void move(Point motion);
    void setLeft(bool down) { setButton(latest_.leftDown, down); }
    void setRight(bool down) { setButton(latest_.rightDown, down); }

    MouseState takeNext();

    /// Clicks at a movie or a message box were not meant for the screen that follows it.
    void forgetClicks();

private:
    void setButton(bool& button, bool down);
    MouseState takeLatest();

    std::deque<MouseState> changes_;
    MouseState latest_;
};

}  // namespace tolven
