/*
 * Runs an Xvfb server as a child process and plays the part of a person in front of it. The
 * constructor waits for the display number, which environment() then hands to the programs that
 * are to appear there. Pictures are read from the screen file that the server keeps in folder_,
 * while mouse, keys and window searches go through a new xdotool process for each request.
 */
#include "support/desktop/virtual_screen.h"

#include <csignal>
#include <cstddef>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "support/desktop/wait_until.h"

namespace tolven {
namespace {

constexpr std::size_t kBytesPerDot = 4;

std::vector<std::string> serverCommand(Size size, const std::filesystem::path& folder) {
    const std::string mode = std::to_string(size.width) + 'x' + std::to_string(size.height) + "x24";
    // The server finds a free display itself, and prints its number once it is ready.
    return {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", mode, "-fbdir", folder};
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualScreen::VirtualScreen(Size size)
    : size_(size), server_(serverCommand(size, folder_.path())) {
    // The line feed shows that the number is complete: "12" could be the start of "123". Output of
    // "12\n" gives the display name ":12".
    const auto isReady = [this] { return server_.output().ends_with('\n'); };
    // The wait also ends when the server dies, so a failed start is reported at once and not after
    // the longest wait. That is why readiness is asked again.
    if (!waitUntil([&] { return isReady() || !server_.isRunning(); }) || !isReady()) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    displayName_ = ':' + firstLine(server_.output());
}

VirtualScreen::~VirtualScreen() {
    // Asked politely, the server takes its socket away with it.
    server_.signal(SIGTERM);
    // If it does not end in time, the destructor of server_ kills it. That runs before folder_ is
    // removed, as server_ is declared later.
    server_.wait();
}

Environment VirtualScreen::environment() const {
    // Names with nullopt are taken out of what the child would inherit from this process.
    return {{"DISPLAY", displayName_},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"SDL_VIDEODRIVER", "x11"},
            {"SDL_RENDER_DRIVER", "software"},
            {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
            {"SDL_AUDIODRIVER", "dummy"},
            {"TOLVEN_DISCS", std::nullopt},
            {"XDG_RUNTIME_DIR", std::nullopt}};
}

Screenshot VirtualScreen::capture() const {
    // The file is a header and a palette, and then the dots as blue, green, red and a spare byte.
    const std::string file = folder_.read("Xvfb_screen0");
    Screenshot shot{size_, std::vector<Pixel>(size_.width * size_.height)};
    const std::size_t dotBytes = shot.pixels.size() * kBytesPerDot;
    if (file.size() < dotBytes) throw std::runtime_error("the screen file is cut short");

    // Counting back from the end avoids having to know the length of the header and palette. At
    // 640 by 480 the dots are the last 1228800 bytes.
    const auto* dot = reinterpret_cast<const unsigned char*>(&file[file.size() - dotBytes]);
    for (Pixel& pixel : shot.pixels) {
        pixel = packPixel(PixelLayout::Rgb565, dot[2], dot[1], dot[0]);
        dot += kBytesPerDot;
    }
    return shot;
}

void VirtualScreen::moveMouse(Point motion) const {
    xdotool({"mousemove_relative", "--", std::to_string(motion.x), std::to_string(motion.y)});
}

void VirtualScreen::dismissMessageBox(const std::string& caption) const {
    std::string box;
    if (!waitUntil([&] { return !(box = findWindow(caption)).empty(); })) {
        throw std::runtime_error("no message box came up");
    }
    // With no window manager nobody else gives it the focus.
    xdotool({"windowfocus", "--sync", box, "key", "Return"});
}

std::string VirtualScreen::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(std::move(arguments), environment());
    if (tool.wait() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
    return tool.output();
}

std::string VirtualScreen::findWindow(const std::string& title) const {
    // The title is used as a regular expression, anchored at both ends. An empty title becomes
    // "^$" and matches only windows without one.
    ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", '^' + title + '$'},
                        environment());
    // The exit status is left alone because finding nothing is an ordinary answer here; xdotool()
    // would throw on it.
    search.wait();
    // The root window has no title either.
    const std::string root = firstLine(xdotool({"search", "--maxdepth", "0", "--name", ""}));
    std::istringstream found(search.output());
    for (std::string window; found >> window;) {
        if (window != root) return window;
    }
    return {};
}

}  // namespace tolven
