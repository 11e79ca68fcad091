#pragma once

#include <chrono>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/error_log.h"
#include "platform/mouse.h"

namespace tolven {

/// The mouse in SDL's relative mode, which holds the pointer for as long as the game has the focus.
class DesktopMouse : public Mouse {
public:
    DesktopMouse(DesktopWindow& window, ErrorLog& errors) : window_(window), errors_(errors) {}

    // The mouse comes with the window; there is nothing more to start.
    InputResult startInput() override { return InputResult::Ok; }
    InputResult open() override { return InputResult::Ok; }

    InputResult acquire() override;
    InputResult read(MouseState& state) override;

private:
    DesktopWindow& window_;
    ErrorLog& errors_;
    std::chrono::steady_clock::time_point readAt_;
};

}  // namespace tolven
