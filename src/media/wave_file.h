#pragma once

#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/file_system.h"

namespace tolven {

struct Wave {
    WaveFormat format;
    std::string samples;
};

/// Reads a wave file with the plain 44-byte header; tags are not looked at, and no other chunk is
/// understood. None when the format cannot be played or the samples are not all in the file.
std::optional<Wave> readWave(InputFile& file);

}  // namespace tolven
