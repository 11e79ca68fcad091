/*
 * Turns the low 16 or 32 bits of a number into bytes, lowest first.
 */
#pragma once

#include <cstdint>
#include <string>

namespace tolven {

inline std::string bytes16(std::int64_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

inline std::string bytes32(std::int64_t value) {
    return bytes16(value) + bytes16(value >> 16);
}

}  // namespace tolven
