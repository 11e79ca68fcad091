#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the data files store them, lowest byte first. The caller keeps the offset in range.

namespace tolven {

constexpr std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

constexpr std::uint16_t uint16At(std::string_view bytes, std::size_t offset) {
    return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8;
}

constexpr std::int32_t int32At(std::string_view bytes, std::size_t offset) {
    return uint16At(bytes, offset) | uint16At(bytes, offset + 2) << 16;
}

inline std::string int32Bytes(std::int32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

}  // namespace tolven
