#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "paint/tint.h"
#include "puzzles/answers.h"

namespace tolven {

/// How one of the puzzles' hues looks, and what it is called, wherever the house shows it.
struct Dye {
    std::uint32_t colour;
    /// For the dark room, where the flashlight would bleach blue to cyan and violet to pink.
    std::uint32_t deepColour;
    std::string_view name;
    std::string_view inVerse;
};

/// In the order of `Hue`.
inline constexpr Dye kDyes[] = {
    {0xF4F0E8, 0xA0A0A0, "하양", "눈처럼 흰"},
    {0xD4282C, 0xB00808, "빨강", "피처럼 붉은"},
    {0x32AC48, 0x089018, "초록", "숲처럼 초록인"},
    {0xF0CC28, 0xB09C04, "노랑", "달처럼 노란"},
    {0x3068E4, 0x041CB0, "파랑", "바다처럼 파란"},
    {0x9C3CCC, 0x440888, "보라", "제비꽃처럼 보라인"},
};

/// Not the altar's order, or the bundle would give the answer away.
inline constexpr std::array kBundledCandles{Hue::Red, Hue::Blue, Hue::Yellow, Hue::White,
                                            Hue::Green};

constexpr const Dye& dyeOf(Hue hue) {
    return kDyes[static_cast<int>(hue)];
}

constexpr Tint tintOf(Hue hue) {
    return rgb(dyeOf(hue).colour);
}

/// As in "빨강, 보라".
inline std::string namesOf(std::span<const Hue> hues) {
    std::string names;
    for (const Hue hue : hues) names.append(names.empty() ? "" : ", ").append(dyeOf(hue).name);
    return names;
}

}  // namespace tolven
