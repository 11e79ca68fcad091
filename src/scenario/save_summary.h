#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolven {

/// How long a game has been played, as closely as a saved game keeps it.
struct PlayTime {
    int hours = 0;
    int minutes = 0;

    static PlayTime fromMilliseconds(std::uint32_t milliseconds);
    std::uint32_t toMilliseconds() const;
};

/// What a save slot shows of its saved game.
struct SaveSummary {
    PlayTime playTime{};
    bool namesBlock = false;  ///< Only then is there a picture of it.
};

/// Reads no further than the head of the record text. None when that has no play time.
std::optional<SaveSummary> readSlotSummary(std::string_view text);

}  // namespace tolven
