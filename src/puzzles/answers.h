#pragma once

#include <array>
#include <string_view>

// The answers to the puzzles. A house's hints have to agree with them.

namespace tolven {

enum class Hue { White, Red, Green, Yellow, Blue, Violet };

/// The order in which the bottles go onto the wine rack's counting places.
inline constexpr std::array kWineOrder{Hue::Red, Hue::Violet, Hue::Blue, Hue::Yellow};

constexpr int kDialStart = 72;
constexpr int kDialTarget = 38;
constexpr std::string_view kDialSuccessMovie = "boilerdown";

/// The candle for each of the holders 1 to 5.
inline constexpr std::array kCandleOrder{Hue::White, Hue::Red, Hue::Green, Hue::Yellow, Hue::Blue};

/// The key for each of the targets 1 to 4.
inline constexpr std::array kKeyBlockOrder{Hue::Yellow, Hue::Red, Hue::Green, Hue::Blue};

constexpr int kKeypadCode = 6391;

}  // namespace tolven
