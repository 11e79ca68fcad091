/*
 * Checks the fixed header of a wave file and reads the samples behind it. `readWaveSamples` does
 * no checks of its own, so it needs the header that `readWaveHeader` returned for the same file.
 */
#include "media/wave_file.h"

#include <cstddef>

#include "media/little_endian.h"

namespace tolven {
namespace {

constexpr std::size_t kChannelsAt = 22;
constexpr std::size_t kRateAt = 24;
constexpr std::size_t kBlockAlignAt = 32;
constexpr std::size_t kBitsAt = 34;
constexpr std::size_t kDataSizeAt = 40;
constexpr std::size_t kHeaderBytes = 44;

}  // namespace

std::optional<WaveHeader> readWaveHeader(InputFile& file) {
    const auto header = file.readRange(0, kHeaderBytes);
    if (!header) return std::nullopt;

    const WaveFormat format{.channels = uint16At(*header, kChannelsAt) > 1 ? 2 : 1,
                            .samplesPerSecond = int32At(*header, kRateAt),
                            .bitsPerSample = uint16At(*header, kBitsAt)};
    // Six channels of 16 bits are first taken as 2, but their block of 12 bytes does not match 2 *
    // 16 / 8 = 4, so the file is refused.
    if (!format.isPlayable() || uint16At(*header, kBlockAlignAt) != format.blockAlign()) {
        return std::nullopt;
    }

    const int dataSize = int32At(*header, kDataSizeAt);
    // The first test also stops a negative size before it is added to an unsigned number.
    if (dataSize < format.blockAlign() || kHeaderBytes + dataSize > file.size()) {
        return std::nullopt;
    }
    // With blocks of 4 bytes, 1003 becomes 1000.
    return WaveHeader{format, dataSize - dataSize % format.blockAlign()};
}

std::optional<std::string> readWaveSamples(InputFile& file, const WaveHeader& header) {
    return file.readRange(kHeaderBytes, header.dataSize);
}

}  // namespace tolven
