/*
 * Hands the test's queued motion and button changes to the game, one read at a time. Each read
 * also advances the shared clock, so a loop that only polls the mouse still makes time pass.
 */
#include "support/test_mouse.h"

#include <utility>

namespace tolven {

void TestMouse::click(MouseButton button) {
    press(button);
    release(button);
}

void TestMouse::reset() {
    acquired_ = false;
    motion_ = {};
    left_ = {};
    right_ = {};
}

InputResult TestMouse::acquire() {
    acquired_ = faults_.works(Call::AcquireMouse);
    return acquired_ ? InputResult::Ok : InputResult::Failed;
}

InputResult TestMouse::read(MouseState& state) {
    // No frame spans a read, so these are the texts of one that was drawn and never presented.
    display_.forgetUnshownTexts();
    clock_.advance(millisecondsPerRead);
    // Runs before the state is gathered, so a button pressed or input lost here already affects
    // this read.
    if (onRead) onRead();

    if (!faults_.works(Call::ReadMouse)) return InputResult::Failed;
    if (!acquired_) return InputResult::InputLost;
    // Motion is delivered once, as a sum. The failed reads above leave it and the button changes
    // waiting.
    state = {std::exchange(motion_, {}), left_.read(), right_.read()};
    return InputResult::Ok;
}

bool TestMouse::Button::read() {
    if (!changes.empty()) {
        down = changes.front();
        changes.pop_front();
    }
    return down;
}

std::deque<bool>& TestMouse::queueOf(MouseButton button) {
    return (button == MouseButton::Left ? left_ : right_).changes;
}

InputResult TestMouse::resultOf(Call call) {
    return faults_.works(call) ? InputResult::Ok : InputResult::Failed;
}

}  // namespace tolven
