#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/interface.h"

namespace tolven {

class Audio;
class CdPlayer;
class Display;
class FileSystem;
class Mouse;
class MovieStream;
class Window;

/// A moment in milliseconds. It wraps past zero, so only differences of ticks mean anything.
using Tick = std::uint32_t;

/// Everything that the game asks of the machine.
class Platform : public Interface {
public:
    virtual Window& window() = 0;
    virtual Display& display() = 0;
    virtual Mouse& mouse() = 0;
    virtual Audio& audio() = 0;
    virtual CdPlayer& cdPlayer() = 0;
    virtual FileSystem& files() = 0;
    /// None when the machine cannot play movies.
    virtual std::unique_ptr<MovieStream> createMovieStream() = 0;

    virtual Tick now() = 0;
    /// The time of day, for seeding.
    virtual std::uint32_t wallSeconds() = 0;

    /// A mark by which other programs can tell that the game runs. Failures are ignored.
    virtual void setRunningMark(std::string_view text) = 0;
    virtual void removeRunningMark() = 0;

    /// One line of code page 949 text for whoever looks into a failure; the player sees nothing.
    virtual void log(std::string_view line) = 0;
    /// Why the window or a device last failed to start, in the machine's own words.
    virtual std::string failureReason() const = 0;
};

}  // namespace tolven
