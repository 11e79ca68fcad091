/*
 * Builds the desktop's services as members of one object and hands them out by reference. The
 * window, the mixer and the error log are shared: the display, mouse, audio and movie streams work
 * on the same ones. The services therefore live exactly as long as the platform, and the order of
 * the members decides their start and end.
 */
#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_display.h"
#include "platform/desktop/desktop_file_system.h"
#include "platform/desktop/desktop_mouse.h"
#include "platform/desktop/desktop_movie_stream.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/error_log.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/running_mark.h"

namespace tolven {
namespace {

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives none, while one set to nothing still counts as a value.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

/// Each service starts the part of SDL that it needs; this shuts SDL down after the last of them.
class SdlLibrary : public Interface {
public:
    ~SdlLibrary() override { SDL_Quit(); }
};

class DesktopPlatform : public Platform {
public:
    Window& window() override { return window_; }
    Display& display() override { return display_; }
    Mouse& mouse() override { return mouse_; }
    Audio& audio() override { return audio_; }
    CdPlayer& cdPlayer() override { return cdPlayer_; }
    FileSystem& files() override { return files_; }

    std::unique_ptr<MovieStream> createMovieStream() override {
        // The stream keeps references to the window and mixer, so it must be destroyed before the
        // platform.
        return std::make_unique<DesktopMovieStream>(window_, mixer_);
    }

    Tick now() override {
        const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
        // Whole milliseconds of a clock that setting the time of day does not move; 1234.9 ms
        // gives 1234.
        return static_cast<Tick>(sinceBoot / std::chrono::milliseconds(1));
    }
    std::uint32_t wallSeconds() override { return static_cast<std::uint32_t>(std::time(nullptr)); }

    void setRunningMark(std::string_view text) override { runningMark_.set(text); }
    void removeRunningMark() override { runningMark_.remove(); }

    void log(std::string_view line) override { errors_.write(line); }
    std::string failureReason() const override { return errors_.failureReason(); }

private:
    // Members are destroyed in reverse order, so this one must stay first for SDL to outlast the
    // rest. Likewise the log, window and mixer must stand before the members that are given them.
    SdlLibrary sdl_;
    ErrorLog errors_;
    DesktopWindow window_{errors_};
    DesktopDisplay display_{window_, errors_};
    DesktopMouse mouse_{window_, errors_};
    Mixer mixer_;
    DesktopAudio audio_{mixer_, errors_};
    AbsentCdPlayer cdPlayer_;
    // The game folder is the working directory, looked up anew at each access, so changing
    // directory while running would move it.
    DesktopFileSystem files_{{.gameFolder = ".", .discList = environmentVariable("TOLVEN_DISCS")}};
    RunningMark runningMark_{environmentVariable("XDG_RUNTIME_DIR")};
};

}  // namespace

std::unique_ptr<Platform> makeDesktopPlatform() {
    return std::make_unique<DesktopPlatform>();
}

}  // namespace tolven
