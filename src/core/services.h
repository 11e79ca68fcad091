#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/global.h"
#include "platform/platform.h"

// The few things that nearly everyone asks of the machine.

namespace tolven {

extern Global<Platform> platform;

inline Tick now() {
    return platform->now();
}

/// Right also when the clock has wrapped past zero in between.
inline std::uint32_t millisecondsSince(Tick start) {
    return now() - start;
}

/// Seeds the C library's generator with the time of day.
void seedRandom();

/// The generator's next number, modulo `count`.
int randomBelow(int count);

/// The game path of a file in the folder "Data".
std::string dataPath(std::string_view fileName);

/// A text file of the folder "Data". One that is missing or empty is noted in the log.
std::string readTextFile(std::string_view fileName);

/// Shows a failure's fixed text in a box of the main window; `detail` says which file, or why.
void showFailure(std::string_view text, std::string_view detail);

/// Notes in the log what is wrong with a file that the game goes on without.
void logBadFile(std::string_view path, std::string_view what);

}  // namespace tolven
