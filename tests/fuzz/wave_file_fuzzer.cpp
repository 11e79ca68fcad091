// Any bytes as a wave file, which the desktop's mixer then plays for a moment.

#include <array>
#include <utility>

#include "fuzz/fuzzer.h"
#include "media/wave_file.h"
#include "platform/desktop/desktop_sound_buffer.h"
#include "support/memory_file.h"
#include "writers/wave_writer.h"

namespace tolven {

std::vector<std::string> seedInputs() {
    const std::string samples(64, 'x');
    return {waveFile({1, 22050, 8}, samples), waveFile({2, 44100, 16}, samples)};
}

void fuzz(std::string_view input) {
    MemoryFile file{std::string(input)};
    const auto wave = readWaveHeader(file);
    if (!wave) return;
    // An unreadable sample block becomes an empty string, so the check below also catches a header
    // that was accepted without its samples.
    const std::string samples = readWaveSamples(file, *wave).value_or("");
    require(!samples.empty() && samples.size() % wave->format.blockAlign() == 0,
            "a wave is whole samples");

    auto converter = DesktopSoundBuffer::converterFor(wave->format);
    require(converter != nullptr, "a wave that is read can be played");
    Mixer mixer;
    DesktopSoundBuffer buffer(mixer, wave->format, samples, std::move(converter));
    // The parity of the input's length picks the argument, so both values are reached without
    // taking bytes from the wave.
    buffer.play(input.size() % 2 == 0);
    std::array<Sint16, 256> output{};
    mixer.fill(output);
    // The second fill starts from whatever state the first left behind.
    mixer.fill(output);
}

}  // namespace tolven
