#pragma once

#include <string>
#include <vector>

#include "platform/pixels.h"
#include "support/desktop/child_process.h"
#include "support/desktop/temporary_folder.h"

namespace tolven {

/// A whole screen at one moment, reduced to 5-6-5: what the game showed reads back bit for bit.
struct Screenshot {
    Size size;
    std::vector<Pixel> pixels;

    Pixel at(Point point) const { return pixels.at(point.y * size.width + point.x); }
};

/// An X server of a test's own (Xvfb, with no window manager), and a player at it (xdotool).
/// Whatever goes wrong with either throws.
class VirtualScreen {
public:
    explicit VirtualScreen(Size size = {640, 480});
    ~VirtualScreen();

    /// Puts a program's picture on this screen and its sound nowhere, and keeps it from the
    /// machine's own discs and running mark.
    Environment environment() const;

    Screenshot capture() const;

    void moveMouse(Point motion) const;
    void clickLeft() const { xdotool({"click", "1"}); }
    void clickRight() const { xdotool({"click", "3"}); }
    /// Waits for a message box with that caption, and presses Return in it.
    void dismissMessageBox(const std::string& caption = "") const;

    /// Anything else, such as {"keydown", "Escape"}. Gives what xdotool printed.
    std::string xdotool(std::vector<std::string> arguments) const;

private:
    /// The id of a visible window with that title; empty when there is none.
    std::string findWindow(const std::string& title) const;

    Size size_;
    TemporaryFolder folder_;
    ChildProcess server_;
    std::string displayName_;
};

}  // namespace tolven
