// What the real program costs on the screens that players have: on its title, in its opening movie
// and while the player only looks at the sample's hall.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "bench_platform.h"
#include "expect.h"
#include "media/input_devices.h"
#include "media/rect.h"
#include "platform/desktop/enlarger.h"
#include "screen_setting.h"
#include "support/desktop/child_process.h"
#include "support/desktop/virtual_screen.h"
#include "support/desktop/wait_until.h"
#include "support/player.h"

namespace tolven {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr auto kIdleTime = 5s;
/// Within the sample's opening, which runs for eight seconds.
constexpr auto kMovieTime = 4s;
constexpr auto kMovieSettles = 1s;
/// A few frames: longer than the gap between two pages of a text.
constexpr auto kGlance = 250ms;

constexpr Bounds kExitButton{560, 420, 620, 460};
constexpr Bounds kMovieArea{80, 120, 560, 360};
constexpr Bounds kFirstLineOfText{130, 402, 290, 420};
/// On the bar, where the cursor covers no text and a click does nothing else.
constexpr Point kRestingPlace{440, 395};

/// Where an enlarged screen mixes neighbours, each channel may stray by a third of its range.
constexpr int kRedAndBlueLeeway = 10;
constexpr int kGreenLeeway = 21;

/// Of all its threads, in the kernel and out of it.
Seconds processorTimeOf(pid_t process) {
    clockid_t clock{};
    timespec time{};
    expect(::clock_getcpuclockid(process, &clock) == 0 && ::clock_gettime(clock, &time) == 0,
           "the program's processor time to be known");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// A player's: no renderer is chosen unless the setting says so.
Environment programEnvironment(const VirtualScreen& screen, const ScreenSetting& setting) {
    Environment environment = screen.environment();
    environment["SDL_FRAMEBUFFER_ACCELERATION"] = std::nullopt;
    if (!setting.softwareRenderer) environment["SDL_RENDER_DRIVER"] = std::nullopt;
    return environment;
}

bool looksAlike(Pixel seen, Pixel wanted, bool enlarged) {
    if (!enlarged) return seen == wanted;
    const auto strays = [&](int shift, int bits, int leeway) {
        const int mask = (1 << bits) - 1;
        return std::abs((seen >> shift & mask) - (wanted >> shift & mask)) > leeway;
    };
    return !strays(11, 5, kRedAndBlueLeeway) && !strays(5, 6, kGreenLeeway) &&
           !strays(0, 5, kRedAndBlueLeeway);
}

/// Takes the real program through what a second game, on the benchmark's machine, has just done.
/// The pictures of that one tell when the real one has caught up.
class Follower {
public:
    explicit Follower(const ScreenSetting& setting)
        : screen_(setting.size),
          program_({TOLVEN_PROGRAM}, programEnvironment(screen_, setting), TOLVEN_SAMPLE_FOLDER),
          place_(largestFit(kScreenSize, setting.size)) {}

    void reachTitle() {
        expect(leader_.launch(), "the game to start");
        leader_.frames();
        expect(waitUntil([&] { return showsTheSame(kExitButton); }), "the title");
    }

    /// Returns once the opening movie is well under way.
    void startNewGame() {
        pointAt(place::kNewGame);
        screen_.clickLeft();
        expect(waitUntil([&] { return showsTheMovie(); }), "the opening movie");
        std::this_thread::sleep_for(kMovieSettles);
    }

    void reachQuietHall() {
        expect(showsTheMovie(), "the opening movie to be running still");
        leader_.newGame();
        leader_.pointAt(place::kNewGame);
        pointAt(kRestingPlace);
        expect(waitUntil([&] { return hasReadTheOpening(); }), "the hall, with no text up");
    }

    /// As a share of one core, of the program alone: the X server adds about 1.3 % of a core in
    /// the full HD movie.
    double corePercentOver(Seconds time) {
        const Seconds before = processorTimeOf(program_.id());
        std::this_thread::sleep_for(time);
        expect(program_.isRunning(), "the program to be running still");
        return 100 * (processorTimeOf(program_.id()) - before) / time;
    }

    /// The most that was ever resident, shared libraries included.
    double peakMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(program_.id()) + "/status");
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        expect(static_cast<bool>(status >> kilobytes), "the program's peak memory to be known");
        return kilobytes / 1024;
    }

private:
    void pointAt(Point tip) {
        screen_.moveMouse(tip - kCursorHotSpot - inputDevices->mousePosition());
        leader_.pointAt(tip);
        leader_.frames();
        std::this_thread::sleep_for(kGlance);
    }

    bool hasReadTheOpening() {
        screen_.clickLeft();
        for (int glance = 0; glance < 3; ++glance) {
            std::this_thread::sleep_for(kGlance);
            if (!showsTheSame(kFirstLineOfText)) return false;
        }
        return true;
    }

    bool showsTheSame(const Bounds& area) {
        const Screenshot shot = screen_.capture();
        const bool enlarged = shot.size != kScreenSize;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const Pixel wanted = machine_.display().pixelAt({x, y});
                if (!looksAlike(shot.at(middleOf({x, y})), wanted, enlarged)) return false;
            }
        }
        return true;
    }

    /// Black all round, and a picture in the middle.
    bool showsTheMovie() {
        const Screenshot shot = screen_.capture();
        const auto isBlack = [&](Point point) { return shot.at(middleOf(point)) == 0; };
        bool pictured = false;
        for (int y = kMovieArea.top; y < kMovieArea.bottom && !pictured; ++y) {
            for (int x = kMovieArea.left; x < kMovieArea.right && !pictured; ++x) {
                pictured = !isBlack({x, y});
            }
        }
        for (int y = kExitButton.top; y < kExitButton.bottom; ++y) {
            for (int x = kExitButton.left; x < kExitButton.right; ++x) {
                if (!isBlack({x, y})) return false;
            }
        }
        return pictured;
    }

    /// The dot of the screen in the middle of a pixel of the game's.
    Point middleOf(Point point) const {
        return {place_.x + (2 * point.x + 1) * place_.w / (2 * kScreenSize.width),
                place_.y + (2 * point.y + 1) * place_.h / (2 * kScreenSize.height)};
    }

    VirtualScreen screen_;
    ChildProcess program_;
    SDL_Rect place_;
    BenchPlatform machine_{TOLVEN_SAMPLE_FOLDER};
    Player leader_{machine_};
};

void realProgram(benchmark::State& state) {
    const ScreenSetting& setting = kScreenSettings[state.range(0)];
    Follower follower(setting);
    follower.reachTitle();
    for ([[maybe_unused]] auto iteration : state) {
        state.counters[setting.named(kTitle.name)] = follower.corePercentOver(kIdleTime);
        follower.startNewGame();
        state.counters[setting.named(kMovie.name)] = follower.corePercentOver(kMovieTime);
        follower.reachQuietHall();
        state.counters[setting.named(kQuietRoom.name)] = follower.corePercentOver(kIdleTime);
    }
    // The screen that the game was made for keeps the figures that it has always had.
    if (state.range(0) == 0) {
        state.counters["corePercent"] = state.counters[setting.named(kQuietRoom.name)];
        state.counters["peakMegabytes"] = follower.peakMegabytes();
    }
}
BENCHMARK(realProgram)
    ->DenseRange(0, std::size(kScreenSettings) - 1)
    ->Iterations(1)
    ->Repetitions(1);

/// The part of that which is the machine's own: waking up once a millisecond, to do nothing.
void emptyLoop(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    const Seconds before = processorTimeOf(::getpid());
    for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(1ms);
    const Seconds used = processorTimeOf(::getpid()) - before;
    state.counters["emptyLoopPercent"] = 100 * used / (std::chrono::steady_clock::now() - start);
}
BENCHMARK(emptyLoop)->Iterations(2'000)->Repetitions(1);

}  // namespace
}  // namespace tolven
