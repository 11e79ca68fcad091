/*
 * Splits a record text into records and handles the length stored behind it. next() skips
 * separators, notes a leading '#', then reads the opcode up to ':' or ';' and the argument up to
 * ';'. Records are views into the text, so nothing is copied.
 */
#include "scenario/record_text.h"

#include <algorithm>
#include <cstdint>

#include "media/decimal.h"

namespace tolven {
namespace {

constexpr std::string_view kBetweenRecords = " \t\n\v\f\r;";
constexpr std::size_t kLongestStructuralField = 9;
constexpr std::size_t kLengthBytes = 4;

}  // namespace

int Record::number() const {
    return leadingNumber(text);
}

// Stops at the first zero byte; without one, npos keeps the whole text.
RecordReader::RecordReader(std::string_view text) : rest_(text.substr(0, text.find('\0'))) {}

std::optional<Record> RecordReader::next() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBetweenRecords), rest_.size()));
    Record record;
    record.structural = skip('#');
    if (rest_.empty()) return std::nullopt;

    const std::size_t longest = record.structural ? kLongestStructuralField : kLongestDataField;
    // The whole field is consumed before the cut, so its surplus is not read as another record.
    record.opcode = static_cast<Opcode>(leadingNumber(takeUntil(":;").substr(0, longest)));
    if (skip(':')) record.text = takeUntil(";").substr(0, longest);

    if (!record.structural || record.opcode != Opcode::FileEnd) return record;
    rest_ = {};
    return std::nullopt;
}

bool RecordReader::skip(char byte) {
    if (!rest_.starts_with(byte)) return false;
    rest_.remove_prefix(1);
    return true;
}

std::string_view RecordReader::takeUntil(std::string_view stops) {
    const std::string_view taken = rest_.substr(0, rest_.find_first_of(stops));
    rest_.remove_prefix(taken.size());
    return taken;
}

std::optional<std::string_view> recordTextOf(std::string_view fileBytes) {
    if (fileBytes.size() < kLengthBytes) return std::nullopt;
    const std::size_t room = fileBytes.size() - kLengthBytes;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i) {
        // Lowest byte first: 44, 1, 0, 0 gives 44 + 256 = 300.
        length |= std::uint32_t{static_cast<unsigned char>(fileBytes[room + i])} << 8 * i;
    }
    if (length > room) return std::nullopt;
    return fileBytes.substr(0, length);
}

std::string recordTextFile(std::string text) {
    const std::size_t length = text.size();
    for (std::size_t i = 0; i < kLengthBytes; ++i) text += static_cast<char>(length >> 8 * i);
    return text;
}

}  // namespace tolven
