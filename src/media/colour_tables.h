#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace tolven {

/// The effects work on colour channels of five bits.
constexpr int kChannelMax = 31;

using ChannelScaleTable = std::array<std::array<std::uint16_t, kChannelMax + 1>, kChannelMax + 1>;

constexpr ChannelScaleTable buildColourTables() {
    ChannelScaleTable table{};
    for (int level = 0; level <= kChannelMax; ++level) {
        for (int value = 1; value < kChannelMax; ++value) {
            table[value][level] = value * level / kChannelMax;
        }
        table[kChannelMax][level] = std::max(level - 1, 0);
    }
    table[0][kChannelMax] = 1;
    return table;
}

/// `[value][level]` is a channel's value at level / 31 of its strength. The first and last rows
/// stop one short of the ends, so that what the flashlight shows is never pure black or white.
inline constexpr ChannelScaleTable channelScaleTable = buildColourTables();

}  // namespace tolven
