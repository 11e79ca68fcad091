#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/faults.h"
#include "support/shared_folder.h"
#include "support/test_audio.h"
#include "support/test_clock.h"
#include "support/test_display.h"
#include "support/test_files.h"
#include "support/test_mouse.h"
#include "support/test_movies.h"
#include "support/test_window.h"

namespace tolven {

/// A whole machine in memory, for the tests, the fuzzers and the benchmark. It must outlive the
/// game, and can see several runs of it one after another.
class TestPlatform : public Platform {
public:
    /// Takes a GameFolder too.
    explicit TestPlatform(SharedFolder folder = {}) : files_(std::move(folder)) {}

    TestClock& clock() { return clock_; }
    Faults& faults() { return faults_; }
    TestMovies& movies() { return movies_; }
    const std::optional<std::string>& runningMark() const { return runningMark_; }

    /// The time of day, which stands still: the seed of everything random in the game.
    std::uint32_t seed = 1;
    std::vector<std::string> logLines;

    /// Empties the records of sounds, movies, message boxes, log lines and paths.
    void clearRecords();
    /// Makes ready for the game's next run. Files, discs, clock, faults and records stay.
    void restart();

    TestWindow& window() override { return window_; }
    TestDisplay& display() override { return display_; }
    TestMouse& mouse() override { return mouse_; }
    TestAudio& audio() override { return audio_; }
    TestCdPlayer& cdPlayer() override { return cdPlayer_; }
    TestFiles& files() override { return files_; }
    std::unique_ptr<MovieStream> createMovieStream() override { return movies_.createStream(); }
    Tick now() override { return clock_.now(); }
    std::uint32_t wallSeconds() override { return seed; }
    void setRunningMark(std::string_view text) override;
    void removeRunningMark() override { runningMark_.reset(); }
    void log(std::string_view line) override;
    std::string failureReason() const override { return "the test wants it so"; }

private:
    TestClock clock_;
    Faults faults_;
    TestFiles files_;
    TestWindow window_{faults_};
    TestDisplay display_{faults_};
    TestMouse mouse_{faults_, clock_, display_};
    TestAudio audio_{faults_, clock_};
    TestCdPlayer cdPlayer_{faults_};
    TestMovies movies_{faults_, clock_, files_};
    std::optional<std::string> runningMark_;
};

}  // namespace tolven
