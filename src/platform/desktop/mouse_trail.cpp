/*
 * Keeps a queue of mouse states, one for each button change, and behind it the current state with
 * the motion since the last one. Readers get the oldest first, and the current state once the
 * queue is empty.
 */
#include "platform/desktop/mouse_trail.h"

namespace tolven {

void MouseTrail::move(Point motion) {
    latest_.motion = latest_.motion + motion;
}

MouseState MouseTrail::takeNext() {
    if (changes_.empty()) return takeLatest();
    const MouseState oldest = changes_.front();
    changes_.pop_front();
    return oldest;
}

void MouseTrail::forgetClicks() {
    // The motion of dropped changes goes back into the current state, so only the clicks are lost.
    for (const MouseState& change : changes_) move(change.motion);
    changes_.clear();
    latest_.leftDown = false;
    latest_.rightDown = false;
}

void MouseTrail::setButton(bool& button, bool down) {
    if (button == down) return;
    button = down;
    changes_.push_back(takeLatest());
}

MouseState MouseTrail::takeLatest() {
    const MouseState state = latest_;
    latest_.motion = {};
    return state;
}

}  // namespace tolven
