#include "platform/desktop/desktop_window.h"

#include <string>
#include <thread>

#include "platform/code_page.h"
#include "platform/desktop/x11_keyboard.h"

namespace tolven {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The mouse reads the events once a pass; the other questions of that pass share its answer.
constexpr auto kEventsStayFresh = 1ms;
constexpr auto kLongestWaitForFocus = 500ms;

constexpr SDL_Keycode keycodeOf(Key key) {
    return key == Key::Escape ? SDLK_ESCAPE : SDLK_DOWN;
}

/// With no display SDL silently falls back on a driver that shows nothing.
bool showsNothing(std::string_view videoDriver) {
    return videoDriver == "offscreen" || videoDriver == "dummy";
}

}  // namespace

DesktopWindow::~DesktopWindow() {
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::registerClass(std::string_view className) {
    // SDL takes the class from the environment alone, as its video starts.
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        SDL_setenv(variable, toUtf8(className).c_str(), SDL_TRUE);
    }
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoStarted_ && !showsNothing(SDL_GetCurrentVideoDriver())) return true;
    errors_.noteFailure("no display: neither DISPLAY nor WAYLAND_DISPLAY leads to a desktop");
    return false;
}

bool DesktopWindow::create(std::string_view title) {
    constexpr Uint32 kStyle = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS |
                              SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Rect screen{};
    if (SDL_GetDisplayBounds(0, &screen) == 0) {
        window_.reset(SDL_CreateWindow(toUtf8(title).c_str(), screen.x, screen.y, screen.w,
                                       screen.h, kStyle));
    }
    if (!window_) {
        errors_.noteFailure(std::string("no window: ") + SDL_GetError());
        return false;
    }
    // Nothing is ever typed, and an input method would keep Esc for itself.
    SDL_StopTextInput();
    post(WindowMessage::Create);
    post(WindowMessage::SetCursor);
    return true;
}

void DesktopWindow::destroy() {
    if (!window_ || std::exchange(destroyed_, true)) return;
    // Only hidden, because the display's renderer hangs on the window until the program ends.
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_HideWindow(window_.get());
    shown_ = false;
    post(WindowMessage::Destroy);
}

std::optional<WindowMessage> DesktopWindow::takeMessage() {
    readEventsIfStale();
    // A tap on Esc during play must not skip some later movie.
    tappedKeys_.clear();
    if (messages_.empty()) return std::nullopt;
    const WindowMessage oldest = messages_.front();
    messages_.pop_front();
    return oldest;
}

bool DesktopWindow::takeKeyDown(Key key) {
    if (!window_) return false;
    readEventsIfStale();
    const bool tapped = tappedKeys_.erase(key) > 0;
    const bool held = SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromKey(keycodeOf(key))] != 0;
    return tapped || held || isKeyHeldOnX11(window_.get(), key);
}

bool DesktopWindow::closeRequested() {
    readEventsIfStale();
    return closeRequested_;
}

void DesktopWindow::showMessageBox(const MessageBox& box) {
    errors_.write(box.detail.empty() ? box.text : box.text + ": " + box.detail);
    // Whoever has asked the program to end is not kept waiting by a box.
    if (closeRequested()) return;

    // Whatever the box says, it needs a parent to come out in front of a full-screen window.
    SDL_Window* parent = shown_ ? window_.get() : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, toUtf8(box.caption).c_str(),
                             toUtf8(box.text).c_str(), parent);
    if (parent) SDL_SetWindowInputFocus(parent);
    forgetClicks();
    tappedKeys_.clear();
}

void DesktopWindow::show() {
    SDL_ShowWindow(window_.get());
    shown_ = true;
    waitForFocus();
}

void DesktopWindow::readEvents() {
    if (!videoStarted_) return;
    for (SDL_Event event; SDL_PollEvent(&event);) handleEvent(event);
    eventsReadAt_ = Clock::now();
}

void DesktopWindow::forgetClicks() {
    readEvents();
    mouseTrail_.forgetClicks();
}

void DesktopWindow::readEventsIfStale() {
    if (Clock::now() - eventsReadAt_ >= kEventsStayFresh) readEvents();
}

void DesktopWindow::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (!std::exchange(closeRequested_, true)) post(WindowMessage::Close);
        break;
    case SDL_KEYDOWN: handleKeyPress(event.key.keysym.sym); break;
    case SDL_MOUSEMOTION:
        if (SDL_GetRelativeMouseMode()) mouseTrail_.move({event.motion.xrel, event.motion.yrel});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.button.state == SDL_PRESSED;
        if (event.button.button == SDL_BUTTON_LEFT) mouseTrail_.setLeft(down);
        if (event.button.button == SDL_BUTTON_RIGHT) mouseTrail_.setRight(down);
        break;
    }
    case SDL_WINDOWEVENT:
    case SDL_RENDER_TARGETS_RESET: damaged_ = true; break;
    default: break;
    }
}

void DesktopWindow::handleKeyPress(SDL_Keycode pressed) {
    for (const Key key : {Key::DownArrow, Key::Escape}) {
        if (keycodeOf(key) == pressed) tappedKeys_.insert(key);
    }
}

/// The game asks for a held key at once, and a desktop may tell only the window with the focus.
void DesktopWindow::waitForFocus() {
    const auto deadline = Clock::now() + kLongestWaitForFocus;
    for (readEvents(); !SDL_GetKeyboardFocus() && Clock::now() < deadline; readEvents()) {
        std::this_thread::sleep_for(kEventsStayFresh);
    }
}

}  // namespace tolven
