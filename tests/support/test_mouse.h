#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/mouse.h"
#include "support/faults.h"
#include "support/test_clock.h"
#include "support/test_display.h"

namespace tolven {

enum class MouseButton { Left, Right };

/// A mouse that the test moves. Like the real one it sets the game's pace: each read takes time.
class TestMouse : public Mouse {
public:
    TestMouse(Faults& faults, TestClock& clock, TestDisplay& display)
        : faults_(faults), clock_(clock), display_(display) {}

    std::uint32_t millisecondsPerRead = 1;
    /// Called as each read begins, so a test can act inside a loop that does not return to it.
    /// It must not replace itself.
    std::function<void()> onRead;

    void move(Point motion) { motion_ = motion_ + motion; }
    // These queue up: each read delivers one change of each button.
    void press(MouseButton button = MouseButton::Left) { queueOf(button).push_back(true); }
    void release(MouseButton button = MouseButton::Left) { queueOf(button).push_back(false); }
    /// Takes two reads; the game sees the click in the second.
    void click(MouseButton button = MouseButton::Left);

    /// Reads answer InputLost until the mouse is acquired again.
    void loseInput() { acquired_ = false; }
    /// Lets go of the buttons and forgets what has not been read.
    void reset();

    InputResult startInput() override { return resultOf(Call::StartInput); }
    InputResult open() override { return resultOf(Call::OpenMouse); }
    InputResult acquire() override;
    InputResult read(MouseState& state) override;

private:
    struct Button {
        bool down = false;
        std::deque<bool> changes;

        bool read();
    };

    std::deque<bool>& queueOf(MouseButton button);
    InputResult resultOf(Call call);

    Faults& faults_;
    TestClock& clock_;
    TestDisplay& display_;
    bool acquired_ = false;
    Point motion_;
    Button left_;
    Button right_;
};

}  // namespace tolven
