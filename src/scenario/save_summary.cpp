/*
 * Converts play time and reads what a slot shows without applying the saved game.
 * readSlotSummary() runs through the data records until it meets the block or the text ends.
 */
#include "scenario/save_summary.h"

#include "scenario/record_text.h"

namespace tolven {
namespace {

constexpr std::uint32_t kMillisecondsPerMinute = 60'000;
constexpr int kMinutesPerHour = 60;

}  // namespace

PlayTime PlayTime::fromMilliseconds(std::uint32_t milliseconds) {
    // Part minutes are dropped: 7,530,000 ms is 125 minutes, kept as 2 hours and 5.
    const auto minutes = static_cast<int>(milliseconds / kMillisecondsPerMinute);
    return {minutes / kMinutesPerHour, minutes % kMinutesPerHour};
}

std::uint32_t PlayTime::toMilliseconds() const {
    // Unsigned, since a file may hold any numbers.
    return (static_cast<std::uint32_t>(hours) * kMinutesPerHour + minutes) * kMillisecondsPerMinute;
}

std::optional<SaveSummary> readSlotSummary(std::string_view text) {
    SaveSummary summary;
    bool hasHours = false;
    RecordReader reader(text);
    // SavedBlock ends the search, so play time written after it would be missed. Missing minutes
    // stay 0, but missing hours mean no summary.
    while (!summary.namesBlock) {
        const auto record = reader.next();
        if (!record) break;
        if (record->structural) continue;

        if (record->opcode == Opcode::PlayHours) {
            summary.playTime.hours = record->number();
            hasHours = true;
        } else if (record->opcode == Opcode::PlayMinutes) {
            summary.playTime.minutes = record->number();
        } else if (record->opcode == Opcode::SavedBlock) {
            summary.namesBlock = true;
        }
    }
    return hasHours ? std::optional(summary) : std::nullopt;
}

}  // namespace tolven
