#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"

namespace tolven {

/// A wave file with the plain 44-byte header.
std::string waveFile(WaveFormat format, std::string_view samples);

/// The same for 16-bit mono samples.
std::string waveFile(int samplesPerSecond, std::span<const std::int16_t> samples);

}  // namespace tolven
