/*
 * Holds the pointer through SDL's relative mode and hands out the mouse state that the window
 * gathers from its events.
 */
#include "platform/desktop/desktop_mouse.h"

#include <SDL.h>

#include <string>
#include <thread>

namespace tolven {
namespace {

constexpr std::chrono::milliseconds kTimeBetweenReads{1};

}  // namespace

InputResult DesktopMouse::acquire() {
    if (SDL_SetRelativeMouseMode(SDL_TRUE) == 0) return InputResult::Ok;
    errors_.noteFailure(std::string("no relative mouse: ") + SDL_GetError());
    return InputResult::Failed;
}

InputResult DesktopMouse::read(MouseState& state) {
    // A read at 10 ms holds the next until 11 ms, which keeps a polling loop from spinning; a
    // slower caller does not wait.
    std::this_thread::sleep_until(readAt_ + kTimeBetweenReads);
    readAt_ = std::chrono::steady_clock::now();
    window_.readEvents();
    state = window_.takeMouseState();
    return InputResult::Ok;
}

}  // namespace tolven
