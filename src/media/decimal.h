#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tolven {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// The number that a text begins with, as every data file spells it: white space, an optional sign,
/// then digits up to the first other byte. No digits give 0; too many give the nearest int.
constexpr int leadingNumber(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const std::int64_t limit = negative ? -std::int64_t{Limits::min()} : Limits::max();
    std::int64_t magnitude = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') break;
        magnitude = std::min(magnitude * 10 + (digit - '0'), limit);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace tolven
