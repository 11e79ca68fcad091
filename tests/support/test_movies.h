#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/movie_stream.h"
#include "support/faults.h"
#include "support/test_clock.h"
#include "support/test_files.h"

namespace tolven {

struct PlayedMovie {
    std::string path;  ///< Where it was found: "disc1/movies/opening".
    int framesShown = 0;
};

/// Plays every file but an empty one as the same short movie, whose frames are each of one colour.
class TestMovies {
public:
    TestMovies(Faults& faults, TestClock& clock, const TestFiles& files)
        : faults_(faults), clock_(clock), files_(files) {}

    Size size{480, 240};
    int frameCount = 3;
    std::uint32_t millisecondsPerFrame = 66;
    /// Called with each frame's number, from 0, before the frame is delivered.
    std::function<void(int frame)> onFrame;
    static constexpr Pixel frameColour(int frame) { return 0x1234 + frame; }

    /// Every movie that was set running, the oldest first.
    std::vector<PlayedMovie> played;
    /// Their file names alone: "opening", "logo.avi".
    std::vector<std::string> playedNames() const;

    std::unique_ptr<MovieStream> createStream();

private:
    class Stream;

    Faults& faults_;
    TestClock& clock_;
    const TestFiles& files_;
};

}  // namespace tolven
