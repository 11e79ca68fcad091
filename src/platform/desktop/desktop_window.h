#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <set>

#include "platform/desktop/error_log.h"
#include "platform/desktop/mouse_trail.h"
#include "platform/desktop/owned.h"
#include "platform/window.h"

namespace tolven {

/// The window, and the one place where SDL's events are read. SDL reports SIGTERM and SIGINT as it
/// does the closing of the window.
class DesktopWindow : public Window {
public:
    explicit DesktopWindow(ErrorLog& errors) : errors_(errors) {}
    ~DesktopWindow() override;

    bool registerClass(std::string_view className) override;
    /// The window stays hidden until show(): SDL may make it anew to suit the renderer.
    bool create(std::string_view title) override;
    void destroy() override;

    std::optional<WindowMessage> takeMessage() override;
    void post(WindowMessage message) override { messages_.push_back(message); }

    void hideSystemCursor() override { SDL_ShowCursor(SDL_DISABLE); }
    bool takeKeyDown(Key key) override;
    bool closeRequested() override;
    void showMessageBox(const MessageBox& box) override;

    /// None before create().
    SDL_Window* handle() const { return window_.get(); }
    void show();
    void readEvents();
    MouseState takeMouseState() { return mouseTrail_.takeNext(); }
    /// Drops the clicks that were made while the game was not looking.
    void forgetClicks();
    /// Whether something has covered, resized or wiped the picture since the last call.
    bool takeDamage() { return std::exchange(damaged_, false); }

private:
    void readEventsIfStale();
    void handleEvent(const SDL_Event& event);
    void handleKeyPress(SDL_Keycode pressed);
    void waitForFocus();

    ErrorLog& errors_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::deque<WindowMessage> messages_;
    MouseTrail mouseTrail_;
    std::set<Key> tappedKeys_;  ///< Pressed since anyone asked, and perhaps let go again.
    std::chrono::steady_clock::time_point eventsReadAt_;
    bool videoStarted_ = false;
    bool shown_ = false;
    bool destroyed_ = false;
    bool damaged_ = true;
    bool closeRequested_ = false;
};

}  // namespace tolven
