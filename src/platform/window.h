#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/interface.h"

namespace tolven {

enum class Key { DownArrow, Escape };

enum class WindowMessage { Create, SetCursor, Close, Destroy, Quit, Other };

/// A box with an OK button that tells the player of a failure.
struct MessageBox {
    std::string text;
    std::string detail;  ///< Which file, or why. Goes to the log beside the text, not into the box.
    std::string caption{};
    bool ownedByWindow = true;
};

/// The game's one borderless full-screen window.
class Window : public Interface {
public:
    virtual bool registerClass(std::string_view className) = 0;
    virtual bool create(std::string_view title) = 0;
    /// Takes the window off the screen and posts Destroy. Does nothing a second time.
    virtual void destroy() = 0;

    /// The oldest waiting message. Never waits.
    virtual std::optional<WindowMessage> takeMessage() = 0;
    virtual void post(WindowMessage message) = 0;

    virtual void hideSystemCursor() = 0;

    /// Whether the key is held. A tap since the last call counts as held, once, so that it is not
    /// missed between two calls. Current also in loops that take no messages.
    virtual bool takeKeyDown(Key key) = 0;
    /// Whether the player or the system has asked the program to end. Once true it stays true, and
    /// like the keys it is current in loops that take no messages.
    virtual bool closeRequested() = 0;

    /// Waits until the player has closed the box. Works without a window too.
    virtual void showMessageBox(const MessageBox& box) = 0;
};

}  // namespace tolven
