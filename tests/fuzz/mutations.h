#pragma once

#include <cstddef>
#include <cstdint>

// A game takes milliseconds, far too long to find the files' grammar by flipping bits. These change
// a PlayInput in place, mostly by whole values, records and lines, and answer its new size.

namespace tolven {

std::size_t mutateRecordText(std::uint8_t* bytes, std::size_t size, std::size_t room,
                             unsigned seed);
std::size_t mutateLines(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed);

}  // namespace tolven
