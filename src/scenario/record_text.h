#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "scenario/opcode.h"

// The format of the scenario and of saved games: "#49:0;#42:3;148:1; ... #55;", then its length.

namespace tolven {

/// The reader cuts a longer opcode or argument of a data record to this.
constexpr std::size_t kLongestDataField = 255;

struct Record {
    Opcode opcode{};
    bool structural = false;
    std::string_view text;  ///< The argument as it stands.

    int number() const;
    bool flag() const { return number() != 0; }
};

/// Hands out the records of a text one by one, up to its end mark.
class RecordReader {
public:
    /// The text must outlive the reader and its records.
    explicit RecordReader(std::string_view text);

    std::optional<Record> next();

private:
    /// True if that was the next byte.
    bool skip(char byte);
    /// Up to the first of the `stops`, which stays unread.
    std::string_view takeUntil(std::string_view stops);

    std::string_view rest_;
};

/// The text of a record text file; none when the length at its end does not fit the file.
std::optional<std::string_view> recordTextOf(std::string_view fileBytes);

/// The reverse: the text followed by its length.
std::string recordTextFile(std::string text);

}  // namespace tolven
