/*
 * Puts a wave file together from the inside out, since each length must be known before the part
 * that it precedes. The overload for 16-bit samples turns them into bytes and leaves the rest to
 * the general one.
 */
#include "writers/wave_writer.h"

#include "writers/little_endian.h"

namespace tolven {

std::string waveFile(WaveFormat format, std::string_view samples) {
    constexpr int kPcm = 1;
    // 2 + 2 + 4 + 4 + 2 + 2 bytes, so the chunk's length is 16.
    const std::string formatChunk = bytes16(kPcm) + bytes16(format.channels) +
                                    bytes32(format.samplesPerSecond) +
                                    bytes32(format.samplesPerSecond * format.blockAlign()) +
                                    bytes16(format.blockAlign()) + bytes16(format.bitsPerSample);
    std::string body = "WAVEfmt " + bytes32(std::ssize(formatChunk)) + formatChunk;
    body.append("data").append(bytes32(std::ssize(samples))).append(samples);
    // This length leaves out "RIFF" and itself: 100 bytes of samples give 136 in a file of 144.
    return "RIFF" + bytes32(std::ssize(body)) + body;
}

std::string waveFile(int samplesPerSecond, std::span<const std::int16_t> samples) {
    std::string bytes;
    for (const std::int16_t sample : samples) bytes += bytes16(sample);
    return waveFile({.channels = 1, .samplesPerSecond = samplesPerSecond, .bitsPerSample = 16},
                    bytes);
}

}  // namespace tolven
