/*
 * Collects the figures of a benchmark run by name and judges them against fixed limits at its end.
 * The library hands over finished runs through ReportRuns, which keeps the least value for each
 * name; Finalize then prints three tables from that map. The names in the target tables must match
 * those of the benchmarks and counters exactly, since a row whose figures are not found is left
 * out. A missed limit is only printed and does not fail the run.
 */
#include "ratio_table.h"

#include <algorithm>
#include <cstdio>

#include "core/lookup.h"
#include "screen_setting.h"

namespace tolven {
namespace {

/// One benchmark's time may be at most `limit` times another's.
struct RatioTarget {
    // The texts work and against are only printed; benchmark and reference are the keys to the
    // figures.
    const char* work;
    const char* benchmark;
    const char* against;
    const char* reference;
    double limit;
};

// The last row compares ten times the reactions: time in proportion would give a ratio of 10, so
// 12 leaves a fifth to spare, while quadratic time would give about 100.
constexpr RatioTarget kRatioTargets[] = {
    {"keyed blit", "keyedBlit", "SDL's", "sdlKeyedBlit/plain", 0.25},
    {"keyed blit", "keyedBlit", "SDL's with RLE", "sdlKeyedBlit/rle", 1},
    {"8-bit background", "background", "SDL's", "sdlBackground", 1.3},
    {"room frame", "roomFrame", "a copy", "frameCopy", 20},
    {"dark room frame", "darkRoomFrame", "a copy", "frameCopy", 50},
    {"rippling frame", "ripplingFrame", "a copy", "frameCopy", 100},
    {"jump to a block", "jump", "a copy", "frameCopy", 100},
    {"20,000 reactions", "readScenario/20000", "2,000", "readScenario/2000", 12},
};

// These limits apply to the counter itself, with no reference to divide by.
struct IdleTarget {
    const char* cost;
    const char* counter;
    double limit;
};

constexpr IdleTarget kIdleTargets[] = {
    {"per cent of a core", "corePercent", 5},
    {"MB at peak", "peakMegabytes", 64},
};

constexpr double kMicrosecondsPerSecond = 1e6;

// A figure equal to its limit is met. With 1.5 against a limit of 1.2 it prints a miss by 25 %.
void printVerdict(double figure, double limit) {
    std::printf("%8.2f %8g  ", figure, limit);
    if (figure <= limit) std::puts("met");
    else std::printf("MISSED by %.0f %%\n", (figure / limit - 1) * 100);
}

}  // namespace

bool RatioTable::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    // Returning false would make the library skip the benchmarks.
    return true;
}

void RatioTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Repetitions also bring aggregates such as the mean, which are not measurements of their
        // own.
        if (run.run_type != Run::RT_Iteration) continue;
        // The time is in seconds and covers all iterations: 0.5 s over 1000 of them gives 500
        // microseconds each.
        keepLeast(run.benchmark_name(),
                  kMicrosecondsPerSecond * run.cpu_accumulated_time / run.iterations);
        // Counters carry no benchmark name, so two benchmarks that used the same one would share a
        // single figure.
        for (const auto& [name, counter] : run.counters) keepLeast(name, counter);
    }
}

void RatioTable::Finalize() {
    printRatios();
    printProgramCosts();
    printIdleCosts();
}

void RatioTable::keepLeast(const std::string& name, double value) {
    // An existing entry is left as it is and compared below; a new one starts as the value itself.
    double& least = figures_.try_emplace(name, value).first->second;
    least = std::min(least, value);
}

void RatioTable::printRatios() const {
    std::printf("\n%-18s %9s  %-15s %9s %8s %8s\n", "Work", "us", "Against", "us", "Ratio",
                "At most");
    for (const RatioTarget& target : kRatioTargets) {
        const auto time = valueIn(figures_, target.benchmark);
        const auto reference = valueIn(figures_, target.reference);
        if (!time || !reference) continue;  // Left out by a filter.
        std::printf("%-18s %9.1f  %-15s %9.1f ", target.work, *time, target.against, *reference);
        printVerdict(*time / *reference, target.limit);
    }
}

void RatioTable::printProgramCosts() const {
    std::printf("\n%-40s %9s  %9s %8s %8s\n", "The real program, against 640 by 480, software",
                "% of core", "against", "Ratio", "At most");
    for (const ProgramScene& scene : kProgramScenes) {
        // The first setting also gets a row, where it is divided by itself and the ratio is 1.
        const auto against = valueIn(figures_, kScreenSettings[0].named(scene.name));
        for (const ScreenSetting& setting : kScreenSettings) {
            const auto figure = valueIn(figures_, setting.named(scene.name));
            if (!figure || !against) continue;  // Left out by a filter.
            std::printf("%-40s %9.2f  %9.2f ", setting.named(scene.name).c_str(), *figure,
                        *against);
            printVerdict(*figure / *against, scene.limit);
        }
    }
}

void RatioTable::printIdleCosts() const {
    for (const IdleTarget& target : kIdleTargets) {
        const auto figure = valueIn(figures_, target.counter);
        if (!figure) continue;
        std::printf("%-29s %-25s ", "idle in a room", target.cost);
        printVerdict(*figure, target.limit);
    }
    if (const auto percent = valueIn(figures_, "emptyLoopPercent")) {
        std::printf("%-29s %-25s %8.2f\n", "an empty loop", "per cent of a core", *percent);
    }
}

}  // namespace tolven
