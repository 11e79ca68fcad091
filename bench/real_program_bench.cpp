// What the real program costs while the player only looks at the sample's hall.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "bench_platform.h"
#include "expect.h"
#include "media/input_devices.h"
#include "support/desktop/child_process.h"
#include "support/desktop/virtual_screen.h"
#include "support/desktop/wait_until.h"
#include "support/player.h"

namespace tolven {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

constexpr auto kIdleTime = 5s;
/// A few frames: longer than the gap between two pages of a text.
constexpr auto kGlance = 250ms;

constexpr Bounds kExitButton{560, 420, 620, 460};
constexpr Bounds kFirstLineOfText{130, 402, 290, 420};
/// On the bar, where the cursor covers no text and a click does nothing else.
constexpr Point kRestingPlace{440, 395};

/// Takes the real program through what a second game, on the benchmark's machine, has just done.
/// The pictures of that one tell when the real one has caught up.
class Follower {
public:
    void startNewGame() {
        expect(leader_.launch(), "the game to start");
        leader_.frames();
        expect(waitUntil([&] { return showsTheSame(kExitButton); }), "the title");
        pointAt(place::kNewGame);
        screen_.clickLeft();

        leader_.newGame();
        leader_.pointAt(place::kNewGame);
        pointAt(kRestingPlace);
        expect(waitUntil([&] { return hasReadTheOpening(); }), "the hall, with no text up");
    }

    ChildProcess& program() { return program_; }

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
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (shot.at({x, y}) != machine_.display().pixelAt({x, y})) return false;
            }
        }
        return true;
    }

    VirtualScreen screen_;
    ChildProcess program_{{TOLVEN_PROGRAM}, screen_.environment(), TOLVEN_SAMPLE_FOLDER};
    BenchPlatform machine_{TOLVEN_SAMPLE_FOLDER};
    Player leader_{machine_};
};

/// Of all its threads, in the kernel and out of it.
Seconds processorTimeOf(pid_t process) {
    clockid_t clock{};
    timespec time{};
    expect(::clock_getcpuclockid(process, &clock) == 0 && ::clock_gettime(clock, &time) == 0,
           "the program's processor time to be known");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// The most that was ever resident, shared libraries included.
double peakMegabytesOf(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    expect(static_cast<bool>(status >> kilobytes), "the program's peak memory to be known");
    return kilobytes / 1024;
}

void idleProgram(benchmark::State& state) {
    Follower follower;
    follower.startNewGame();
    const pid_t process = follower.program().id();

    const Seconds before = processorTimeOf(process);
    for ([[maybe_unused]] auto iteration : state) std::this_thread::sleep_for(kIdleTime);
    state.counters["corePercent"] = 100 * (processorTimeOf(process) - before) / kIdleTime;
    state.counters["peakMegabytes"] = peakMegabytesOf(process);
    expect(follower.program().isRunning(), "the program to be running still");
}
BENCHMARK(idleProgram)->Iterations(1)->Repetitions(1);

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
