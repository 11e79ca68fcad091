#pragma once

#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/file_system.h"

// A wave file has the plain 44-byte header; tags are not looked at, and no other chunk is known.

namespace tolven {

struct WaveHeader {
    WaveFormat format;
    int dataSize = 0;  ///< In bytes, cut to whole samples.
};

/// None when the format cannot be played or the samples are not all in the file.
std::optional<WaveHeader> readWaveHeader(InputFile& file);

/// None only when the disk fails.
std::optional<std::string> readWaveSamples(InputFile& file, const WaveHeader& header);

}  // namespace tolven
