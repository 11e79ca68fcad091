#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// Inside the game every string is code page 949 bytes; the sources and the machine speak UTF-8.

namespace tolven {

/// A character that the code page lacks becomes '?'.
std::string toCp949(std::string_view utf8);

/// A byte that is no code page 949 becomes U+FFFD.
std::string toUtf8(std::string_view cp949);

/// The bytes of the character that `text` begins with: 2 for a lead byte with its trail, else 1.
constexpr std::size_t cp949CharacterLength(std::string_view text) {
    if (text.size() < 2) return text.size();
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto trail = static_cast<unsigned char>(text[1]);
    const auto isHigh = [](unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; };
    const bool isLetter = (trail >= 'A' && trail <= 'Z') || (trail >= 'a' && trail <= 'z');
    return isHigh(lead) && (isHigh(trail) || isLetter) ? 2 : 1;
}

template <std::size_t Length>
struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[Length]) { std::copy_n(text, Length, bytes); }
    char bytes[Length]{};
};

/// One of the game's own texts, converted the first time it is used: "가방"_cp949.
template <Utf8Literal Text>
const std::string& operator""_cp949() {
    static const std::string converted = toCp949(Text.bytes);
    return converted;
}

}  // namespace tolven
